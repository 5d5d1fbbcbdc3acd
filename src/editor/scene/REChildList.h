#pragma once

#include <ranges>

#include "editor/model/REElementList.h"
#include "editor/scene/REBaseInstance.h"

/// An instance's children of one kind, as the instance itself sees them.
class REChildren {
public:
    REChildren(const REChildren&) = delete;

    virtual int Count() const = 0;
    virtual REBaseInstance& At(int index) const = 0;
    /// False for an instance that is not in this list.
    virtual bool RemoveElementOf(const REBaseInstance& child) = 0;
    /// Gives the child that shows the copy; none for an instance that is not in this list.
    virtual REBaseInstance* DuplicateElementOf(const REBaseInstance& child) = 0;

    int PolyCount() const {
        int triangles = 0;
        for (int index = 0; index < Count(); ++index) triangles += At(index)._PolyCount;
        return triangles;
    }

protected:
    explicit REChildren(REBaseInstance& owner) : m_Owner(owner) { owner.m_ChildLists.push_back(this); }
    ~REChildren() = default;

    REBaseInstance& m_Owner;
};

/// Keeps one `Instance` for each element of a list of the data, in the same order, whoever changes that list.
template <class Instance>
class REChildList final : public REChildren, private REElementList<typename Instance::DataType>::Listener {
public:
    using Elements = REElementList<typename Instance::DataType>;

    REChildList(REBaseInstance& owner, Elements& elements)
        : REChildren(owner), m_Elements(elements), m_Subscription(elements.Subscribers.Add(*this)) {
        for (const auto& element : elements) OnCreated(element);
    }

    int Count() const override { return static_cast<int>(m_Children.size()); }
    Instance& At(int index) const override { return *m_Children.at(index); }

    /// Adds a new element to the data, and gives the child that shows it here.
    Instance& CreateElement() {
        m_Elements.Create();
        return *m_Children.back();
    }

    bool RemoveElementOf(const REBaseInstance& child) override {
        const Instance* own = Find(child);
        if (own) m_Elements.Remove(*own->Data);
        return own;
    }

    Instance* DuplicateElementOf(const REBaseInstance& child) override {
        const Instance* own = Find(child);
        if (!own) return nullptr;
        m_Elements.Create(*own->Data);
        return m_Children.back().get();
    }

private:
    const Instance* Find(const REBaseInstance& child) const {
        const auto found = std::ranges::find_if(m_Children, [&](const auto& each) { return each.get() == &child; });
        return found == m_Children.end() ? nullptr : found->get();
    }

    void OnCreated(const typename Elements::Element& element) override {
        Instance& child = *m_Children.emplace_back(std::make_unique<Instance>(m_Owner, element));
        if (m_Owner.IsInScene()) child._AddToScene(m_Owner.GetCurrentTransform(), {});
    }

    void OnRemoved(const typename Elements::Element& element) override {
        // From the back, as the list removes its elements.
        const auto found = std::ranges::find_if(m_Children | std::views::reverse,
                                                [&](const auto& each) { return each->Data == element; });
        if (found == m_Children.rend()) return;
        (*found)->Withdraw();
        m_Children.erase(std::next(found).base());
    }

    Elements& m_Elements;
    RESubscription m_Subscription;
    std::vector<std::unique_ptr<Instance>> m_Children;
};

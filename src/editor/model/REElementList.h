#pragma once

#include <algorithm>
#include <ranges>
#include <string>

#include "editor/model/REElementData.h"

/// The elements of one kind on a tile or an obstacle. Each operation changes the list and then tells the subscribers.
template <class Data>
class REElementList {
public:
    using Element = std::shared_ptr<Data>;

    class Listener {
    public:
        virtual void OnCreated(const Element& element) = 0;
        virtual void OnRemoved(const Element& element) = 0;

    protected:
        ~Listener() = default;
    };

    /// `onEdited` hears of every change of the list and of its elements.
    explicit REElementList(std::function<void()> onEdited) : m_OnEdited(std::move(onEdited)) {}
    REElementList(const REElementList&) = delete;
    ~REElementList() {
        for (const Element& element : m_Elements) element->OnEdited = [] {};
    }

    auto begin() const { return m_Elements.begin(); }
    auto end() const { return m_Elements.end(); }
    int Count() const { return static_cast<int>(m_Elements.size()); }
    Data& operator[](int index) const { return *m_Elements.at(index); }

    /// Appends an element made from the arguments: a new one from none, a copy from another, or one from a record.
    template <class... Argument>
    Data& Create(const Argument&... argument) {
        return Append(std::make_shared<Data>(argument...));
    }

    void Remove(const Data& element) {
        // From the back, so that emptying the list from its end takes no longer than the list is long.
        const auto found = std::ranges::find(m_Elements | std::views::reverse, &element, &Element::get);
        if (found == m_Elements.rend()) return;
        const Element removed = *found;
        m_Elements.erase(std::next(found).base());
        removed->OnEdited = [] {};
        Subscribers.Raise(&Listener::OnRemoved, removed);
        m_OnEdited();
    }

    /// Takes over the very elements of the other list, which keeps them too; their changes now reach this owner.
    void Share(const REElementList& other) {
        if (&other == this) return;
        while (!m_Elements.empty()) Remove(*m_Elements.back());
        for (const Element& element : other) Append(element);
    }

    std::vector<std::string> Records(std::string (Data::*write)() const = &Data::ConstructJSONString) const {
        std::vector<std::string> records;
        for (const Element& element : m_Elements) records.push_back((*element.*write)());
        return records;
    }

    RESubscribers<Listener> Subscribers;

private:
    Data& Append(Element element) {
        element->OnEdited = m_OnEdited;
        m_Elements.push_back(element);
        Subscribers.Raise(&Listener::OnCreated, element);
        m_OnEdited();
        return *element;
    }

    std::function<void()> m_OnEdited;
    std::vector<Element> m_Elements;
};

/*
 * Lends out copies of template objects and takes them back for reuse, with one pool per template,
 * found by the template's id. In a pool, Objects holds the wrappers and Free the slots, meaning
 * indexes into Objects, of copies that can be lent again. Create() takes a slot from Free or
 * instantiates a new copy, and Recycle() switches the copy off and returns its slot. This relies
 * on a wrapper's m_Slot matching its position in Objects, so code that removes entries must call
 * Renumber() afterwards.
 */
#include "core/PoolingManager.h"

#include "platform/math/RandomChoice.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(PoolingManager);

ManagedObjectPtr PoolingManager::Create(SceneObject* prefab, Vec3 position, Quat rotation) {
    if (!prefab) throw std::invalid_argument("PoolingManager::Create needs a template: is its field set in the scene?");
    // The first request for a template creates its empty pool here.
    ManagedObjectPool& pool = Manager->m_ManagedObjectPools[prefab->Id()];
    ManagedObjectPtr copy = FindPrefabInPool(pool);
    if (copy) {
        // FindPrefabInPool() leaves the slot it found on top of Free, so this pop removes exactly
        // that one. A newly made copy was never in Free and needs no pop.
        pool.Free.pop();
    } else {
        copy = Manager->CreateNewPrefabInPool(*prefab, pool);
    }

    copy->activeInScene = true;
    copy->gameObject()->SetActive(true);
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(rotation);
    return copy;
}

ManagedObjectPtr PoolingManager::CreateRandom(const std::vector<Ref<SceneObject>>& prefabs) {
    return Create(AnyOf(prefabs));
}

void PoolingManager::Recycle(const ManagedObjectPtr& object) {
    if (!object) return;
    // Clearing the mark first makes a second Recycle() of the same copy stop below. Were its slot
    // pushed twice, two later Create() calls would share one object.
    const bool wasLentOut = std::exchange(object->activeInScene, false);
    if (object->gameObject()) object->gameObject()->SetActive(false);
    // A wrapper made by hand, or one from before the pools were cleared, goes back to none.
    const auto pool =
        object->prefab ? Manager->m_ManagedObjectPools.find(object->prefab->Id()) : Manager->m_ManagedObjectPools.end();
    if (!wasLentOut || pool == Manager->m_ManagedObjectPools.end()) return;
    const std::vector<ManagedObjectPtr>& copies = pool->second.Objects;
    // Comparing the wrapper itself matters after _NUKE(): an old wrapper with slot 0 may meet a
    // new pool whose slot 0 belongs to another copy.
    if (object->m_Slot < copies.size() && copies[object->m_Slot] == object) pool->second.Free.push(object->m_Slot);
}

void PoolingManager::Recycle(SceneObject* object) {
    if (!object) return;
    const auto pool = Manager->m_ManagedObjectPools.find(object->Id());
    if (pool == Manager->m_ManagedObjectPools.end() || pool->second.Objects.empty()) return Scene::Destroy(object);
    Recycle(pool->second.Objects.front());
}

bool PoolingManager::GetIsOneInPool(SceneObject* prefab) {
    if (!prefab) return false;
    const auto pool = Manager->m_ManagedObjectPools.find(prefab->Id());
    // Uses find so that asking creates no pool. The search may still discard slots of destroyed
    // copies from Free.
    return pool != Manager->m_ManagedObjectPools.end() && FindPrefabInPool(pool->second);
}

// Keeps one idle copy per pool where there is one: with three lent out and four idle, four copies
// remain.
void PoolingManager::DropSpares() {
    for (auto& [id, pool] : Manager->m_ManagedObjectPools) {
        const ManagedObjectPtr kept = FindPrefabInPool(pool);
        std::erase_if(pool.Objects, [&](const ManagedObjectPtr& copy) {
            const bool isSpare = !copy->activeInScene && copy != kept;
            if (isSpare) Scene::Destroy(copy->gameObject().Get());
            return isSpare;
        });
        // Erasing shifts the later copies down, so the slots in the wrappers and in Free are stale
        // until this runs.
        Renumber(pool);
    }
}

// True means that no pool for the template remains. False means a living copy is still lent out;
// that is checked before anything is destroyed, so the pool is then left whole.
bool PoolingManager::Forget(SceneObject* prefab) {
    if (!prefab || !Manager) return true;
    auto& pools = Manager->m_ManagedObjectPools;
    const auto pool = pools.find(prefab->Id());
    if (pool == pools.end()) return true;
    const auto isLentOut = [](const ManagedObjectPtr& copy) { return copy->activeInScene && copy->gameObject(); };
    if (std::ranges::any_of(pool->second.Objects, isLentOut)) return false;
    for (const ManagedObjectPtr& copy : pool->second.Objects) Scene::Destroy(copy->gameObject().Get());
    pools.erase(pool);
    return true;
}

// Destroys lent-out copies too. Wrappers still held by callers outlive this, but Recycle() no
// longer finds a place for them.
void PoolingManager::_NUKE() {
    for (const auto& [id, pool] : Manager->m_ManagedObjectPools) {
        for (const ManagedObjectPtr& copy : pool.Objects) Scene::Destroy(copy->gameObject().Get());
    }
    Manager->m_ManagedObjectPools.clear();
}

void PoolingManager::_NUKEOBJ(SceneObject* object) {
    Scene::Destroy(object);
}

// Slots of destroyed copies are popped on the way, but their wrappers stay in Objects so that the
// other slots keep their numbers.
ManagedObjectPtr PoolingManager::FindPrefabInPool(ManagedObjectPool& pool) {
    for (; !pool.Free.empty(); pool.Free.pop()) {
        // A copy can have been destroyed behind the pool's back, along with something it was attached to.
        const ManagedObjectPtr& copy = pool.Objects[pool.Free.top()];
        if (copy->gameObject()) return copy;
    }
    return nullptr;
}

// If slot 1 of four was erased, the copy from slot 2 becomes slot 1. Lent-out copies are
// renumbered as well, because they need the right slot when they return.
void PoolingManager::Renumber(ManagedObjectPool& pool) {
    pool.Free = {};
    for (std::size_t slot = 0; slot < pool.Objects.size(); ++slot) {
        pool.Objects[slot]->m_Slot = slot;
        if (!pool.Objects[slot]->activeInScene) pool.Free.push(slot);
    }
}

ManagedObjectPtr PoolingManager::CreateNewPrefabInPool(SceneObject& prefab, ManagedObjectPool& pool) {
    SceneObject& object = Scene::Instantiate(prefab);
    object.SetParent(&Object());
    auto copy = std::make_shared<DWManagedGameObject>(&object);
    copy->prefab = &prefab;
    // Taken before the push, the size is the index that the copy is about to get, 0 for the first.
    copy->m_Slot = pool.Objects.size();
    pool.Objects.push_back(copy);
    return copy;
}

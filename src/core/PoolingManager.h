#pragma once

#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <vector>

#include "core/DWManagedGameObject.h"

/// Lends out copies of templates and takes them back, so that a run makes no new objects once its pools have grown.
/// A copy comes back as its last user left it: whoever needs a clean state sets it after taking one.
class PoolingManager : public Component {
public:
    static inline Ref<PoolingManager> Manager;

    /// The earliest free copy of the template, or a new one, switched on and placed in the world.
    static std::shared_ptr<DWManagedGameObject> Create(SceneObject* prefab, Vec3 position = {}, Quat rotation = Quat());
    static std::shared_ptr<DWManagedGameObject> CreateRandom(const std::vector<Ref<SceneObject>>& prefabs);
    /// Switches the object off and frees it for the next taker. None is allowed.
    static void Recycle(const std::shared_ptr<DWManagedGameObject>& object);
    /// Destroys an object that no pool lent out. Given a pool's template, frees that pool's first copy instead.
    static void Recycle(SceneObject* object);
    /// Whether the template has a free copy.
    static bool GetIsOneInPool(SceneObject* prefab);

    /// Leaves each pool one idle copy at most, so that a long run does not hoard what only one stretch needed.
    static void DropSpares();
    /// Destroys the copies of a template that is to be let go, and forgets its pool; false, with nothing done, while
    /// a copy is lent out.
    static bool Forget(SceneObject* prefab);
    /// Destroys every copy, lent out or not, and forgets the pools.
    static void _NUKE();
    /// Destroys the object, pooled or not.
    static void _NUKEOBJ(SceneObject* object);

private:
    struct ManagedObjectPool {
        /// In the order in which they were made.
        std::vector<std::shared_ptr<DWManagedGameObject>> Objects;
        /// The places of the free copies in `Objects`, the earliest made first, so that none is searched for.
        std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> Free;
    };

    void WhenCreated() override { Manager = this; }
    /// The earliest made free copy, which stays free.
    static std::shared_ptr<DWManagedGameObject> FindPrefabInPool(ManagedObjectPool& pool);
    /// Numbers the copies afresh and lists the free ones.
    static void Renumber(ManagedObjectPool& pool);
    std::shared_ptr<DWManagedGameObject> CreateNewPrefabInPool(SceneObject& prefab, ManagedObjectPool& pool);

    /// By the template's id, so that they are walked in the same order in every run.
    std::map<int, ManagedObjectPool> m_ManagedObjectPools;
};

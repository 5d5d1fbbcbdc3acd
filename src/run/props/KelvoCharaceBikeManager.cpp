/*
 * Finds the records of characters and hoverboards by id, and loads and drops the templates they
 * stand for. Lookups read the copies made in WhenCreated, and a selection without a record falls
 * back to id 0. A record has to be loaded before its ObjectData gives a model, whereas
 * CharacterData can be had without loading.
 */
#include "run/props/KelvoCharaceBikeManager.h"

#include "core/PlayerData.h"
#include "metagame/characters/CharacterData.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "run/props/KelvoCharacterAssetData.h"

REGISTER_COMPONENT(KelvoCharaceBikeManager);
REGISTER_COMPONENT(KelvoCharacterAssetData);

namespace {

using Records = std::vector<Ref<KelvoCharacterAssetData>>;

KelvoCharacterAssetData* RecordAt(const Records& records, int id) {
    // With three records, ids 0 to 2 are looked up, and -1 or 3 gives null. The signed size keeps
    // the comparison right for negative ids.
    return id >= 0 && id < std::ssize(records) ? records[id].Get() : nullptr;
}

void UnloadAll(const Records& records) {
    for (KelvoCharacterAssetData* record : records) {
        if (record) record->Unload();
    }
}

}  // namespace

void KelvoCharaceBikeManager::Describe(Schema& schema) {
    FIELD(characters);
    FIELD(hoverboards);
}

void KelvoCharaceBikeManager::WhenCreated() {
    Instance = this;
    // Copies that already exist are kept, so the ids go on meaning the same records.
    if (m_CharacterAssetData) return;
    m_CharacterAssetData = characters;
    m_HoverboardAssetData = hoverboards;
}

KelvoCharacterAssetData* KelvoCharaceBikeManager::GetCharacter(int id) const {
    // Until the copies are made, the described list serves in their place.
    return RecordAt(m_CharacterAssetData ? *m_CharacterAssetData : characters, id);
}

KelvoCharacterAssetData* KelvoCharaceBikeManager::GetHoverboard(int id) const {
    return RecordAt(m_HoverboardAssetData ? *m_HoverboardAssetData : hoverboards, id);
}

CharacterData* KelvoCharaceBikeManager::GetCharacterData(int id) const {
    const KelvoCharacterAssetData* record = GetCharacter(id);
    // Read from the record's own object, not from the template it loads.
    return record ? record->Object().Get<CharacterData>() : nullptr;
}

CharacterData& KelvoCharaceBikeManager::SelectedCharacterData() const {
    CharacterData* selected = GetCharacterData(PlayerData::CharacterSelected());
    // There is no fallback beyond id 0, so the first record must exist and carry CharacterData.
    return *Ref(selected ? selected : GetCharacterData(0));
}

void KelvoCharaceBikeManager::RepairSelection() const {
    if (!GetCharacter(PlayerData::CharacterSelected())) PlayerData::SetCharacterSelected(0);
    if (!GetHoverboard(PlayerData::BikeSelected())) PlayerData::SetBikeSelected(0);
}

void KelvoCharaceBikeManager::ClearCharacters() {
    // The copies refer to these same records, so lookups by id also find them unloaded.
    UnloadAll(characters);
}

void KelvoCharaceBikeManager::ClearHoverboards() {
    UnloadAll(hoverboards);
}

void KelvoCharaceBikeManager::DestroyAll() {
    ClearCharacters();
    ClearHoverboards();
}

void KelvoCharacterAssetData::Describe(Schema& schema) {
    FIELD(Path);
    FIELD(Name);
}

void KelvoCharacterAssetData::Load() {
    // The two parts are joined without a separator, so Path must bring its own.
    _ObjectData = Scene::LoadTemplate(Path + Name);
    if (!_ObjectData) Log::Error("Issue loading GameObject from path: {}", Path);
}

SceneObject* KelvoCharacterAssetData::ObjectData() const {
    // The caller still gets null after the log entry and has to allow for it.
    if (!_ObjectData) Log::Error("Returning a GameObject that hasn't yet been loaded! [{}]", Path);
    return _ObjectData;
}

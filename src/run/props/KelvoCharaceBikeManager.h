#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

class CharacterData;
class KelvoCharacterAssetData;

/// The registry of the models of characters and hoverboards. A record's place in its list is its id.
class KelvoCharaceBikeManager : public Component {
public:
    static inline Ref<KelvoCharaceBikeManager> Instance;

    void Describe(Schema& schema) override;

    /// None for an id without a record.
    KelvoCharacterAssetData* GetCharacter(int id) const;
    KelvoCharacterAssetData* GetHoverboard(int id) const;
    CharacterData* GetCharacterData(int id) const;
    /// That of the selected character, or of the first when the selection has no record.
    CharacterData& SelectedCharacterData() const;
    /// Selects the first character or hoverboard in place of a stored id that has no record.
    void RepairSelection() const;

    /// Drop the loaded templates.
    void ClearCharacters();
    void ClearHoverboards();
    void DestroyAll();

    /// The object of each also carries the character's `CharacterData`.
    std::vector<Ref<KelvoCharacterAssetData>> characters;
    std::vector<Ref<KelvoCharacterAssetData>> hoverboards;

private:
    void WhenCreated() override;

    /// Made from the lists above when the registry is created; the ids index these.
    std::optional<std::vector<Ref<KelvoCharacterAssetData>>> m_CharacterAssetData, m_HoverboardAssetData;
};

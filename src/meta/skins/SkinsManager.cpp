/*
 * Keeps the skin record in shared static state: the first call that needs it loads it or makes a
 * start record, and later calls read that cached copy. Each setter copies the record, changes one
 * field and hands the copy to SetData, which replaces the cache and saves it whole.
 */
#include "meta/skins/SkinsManager.h"

#include "engine/core/Errors.h"
#include "persistence/saving/SaveManager.h"

#include <algorithm>

namespace fennick::meta {

using persistence::SaveManager;

void SkinsManager::SaveData::Describe(TypeBuilder<SaveData>& type) {
    type.Namespace("Core.Meta.Skins")
        .Field("OpenedIndexes", &SaveData::OpenedIndexes)
        .Field("NextItemProgress", &SaveData::NextItemProgress)
        .Field("SelectedIndex", &SaveData::SelectedIndex);
}

SkinsConfig& SkinsManager::Config() {
    const Asset<SkinsConfig> config = SkinsConfig::Instance();
    if (!config) {
        throw DataError("There is no skins configuration");
    }
    return *config;
}

const SkinsManager::SaveData& SkinsManager::Data() {
    if (!_state->data) {
        if (!SaveManager::HasKey(SaveDataKey)) {
            // The configuration is needed here only while nothing is saved. A start index of 3
            // gives the open list {3} and selection 3.
            const int start = Config().UnlockFromStartIndex();
            SetData({.OpenedIndexes = {start}, .NextItemProgress = 0, .SelectedIndex = start});
        } else {
            _state->data = SaveManager::Load(SaveDataKey, SaveData());
        }
    }
    return _state->data.value();
}

void SkinsManager::SetData(SaveData data) {
    // The record comes by value, so replacing the cached one cannot destroy the data being stored.
    SaveManager::Save(SaveDataKey, _state->data.emplace(std::move(data)));
}

int SkinsManager::SelectedSkinIndex() {
    return Data().SelectedIndex;
}

void SkinsManager::SetSelectedSkinIndex(int index) {
    SaveData data = Data();
    data.SelectedIndex = index;
    SetData(std::move(data));
    // The skin is looked up only for listeners, after the new index is saved, so they already read
    // the new selection.
    if (_state->selectedSkinChange.HasListeners()) {
        const Asset<SkinData> skin = Config().GetSkin(index);
        if (!skin) {
            throw NullReferenceError("The selected skin has no data");
        }
        _state->selectedSkinChange.Invoke(*skin);
    }
}

float SkinsManager::NextSkinProgress() {
    return Data().NextItemProgress;
}

void SkinsManager::SetNextSkinProgress(float progress) {
    SaveData data = Data();
    data.NextItemProgress = progress;
    SetData(std::move(data));
}

Asset<SkinData> SkinsManager::SelectedSkin() {
    return Config().GetSkin(SelectedSkinIndex());
}

bool SkinsManager::IsSkinOpen(int index) {
    const std::vector<int>& opened = Data().OpenedIndexes;
    return std::ranges::find(opened, index) != opened.end();
}

bool SkinsManager::IsAllSkinOpened(int skinCount) {
    // Compares counts, not indexes, which relies on OpenSkin adding no index twice.
    return static_cast<int>(Data().OpenedIndexes.size()) >= skinCount;
}

void SkinsManager::OpenSkin(int index) {
    if (IsSkinOpen(index)) {
        return;
    }
    SaveData data = Data();
    data.OpenedIndexes.push_back(index);
    SetData(std::move(data));
}

} // namespace fennick::meta

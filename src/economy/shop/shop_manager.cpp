/*
 * Fills the ball shop if it has no items, then starts it. Pictures are read first into a
 * dictionary by name, the shop next builds its items from the table, and only then can the two be
 * matched by key.
 */
#include "economy/shop/shop_manager.h"

#include "engine/ui/sprite.h"

namespace economy {

void ShopManager::Describe(Fields<ShopManager>& fields) {
    fields.Add("ShopBall", &ShopManager::ShopBall);
    fields.Add("IsUnlockAll", &ShopManager::IsUnlockAll);
    fields.Add("resourcePreviewFolder", &ShopManager::resourcePreviewFolder);
    fields.Add("previewSpritesGroup", &ShopManager::previewSpritesGroup);
    fields.Add("folderBall", &ShopManager::folderBall);
}

void ShopManager::PostAwake() {
    // Filling precedes Init, which builds its lookups from the finished lists.
    if (ShopBall->GetShopItems().empty()) CacheResource();
    ShopBall->Init();
}

void ShopManager::HandleUnlockAll() {
    if (!IsUnlockAll) return;
    // Unlocking also selects, so the last item of the list ends up in use.
    for (const UnlockShopItem& item : ShopBall->GetShopItems()) item.UnlockItem();
}

void ShopManager::CacheResource() {
    LoadPreviewsFromResource();
    LoadResources();
}

void ShopManager::LoadPreviewsFromResource() {
    previewSpritesDict.clear();
    previewSpritesGroup.clear();
    for (std::filesystem::path file : AssetFiles::List(resourcePreviewFolder)) {
        // This strips the extension from the variable itself, so the next line files the picture
        // under its bare name: balls/red.png is loaded as balls/red and filed as red.
        previewSpritesGroup.push_back(Assets::Load<Sprite>(file.replace_extension()));
        previewSpritesDict[file.filename()] = previewSpritesGroup.back();
    }
}

void ShopManager::LoadResources() {
    ShopBall->LoadResources();
    ShopBall->AssignPreviewAsset(previewSpritesDict);
}

}  // namespace economy

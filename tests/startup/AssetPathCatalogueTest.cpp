// BrickfoldConst::Res is the catalogue of asset paths. Code above it names
// its paths through it; the few paths kept by layers below it, and the
// folders paths are built from, must still agree with it.

#include <gtest/gtest.h>

#include <string>

#include "app/PoolManager.h"
#include "content/AtlasLoader.h"
#include "content/BrickfoldConst.h"
#include "tables/TableManager.h"

namespace {

using Brickfold::BrickfoldConst;

TEST(AssetPathCatalogueTest, PathsKeptBelowTheCatalogueAndBuiltFromFoldersMatchIt) {
    EXPECT_EQ(std::string(Orvane::Pool::PoolManager::CARD_MASK_PREFAB), BrickfoldConst::Res::PREFAB_CARD_MASK);
    EXPECT_EQ(std::string(Orvane::TableManager::TABLE_PATH_PRE) + "/" + Orvane::TableManager::TABLE_CONFIG_NAME,
              BrickfoldConst::Res::TABLE);
    for (const char* atlas : {BrickfoldConst::Res::ATLAS_GAME, BrickfoldConst::Res::ATLAS_EVENTS,
                              BrickfoldConst::Res::ATLAS_COMMON_ALL}) {
        const std::string path = atlas;
        const std::string folder = Orvane::AtlasLoader::ATLAS_FOLDER;
        EXPECT_EQ(path.substr(0, folder.size()), folder) << path;
        EXPECT_TRUE(path.ends_with(Orvane::AtlasLoader::ATLAS_EXTENSION)) << path;
    }
}

}  // namespace

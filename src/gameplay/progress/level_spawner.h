#pragma once

#include "engine/scene/template.h"
#include "framework/singletons.h"

namespace gameplay {

// Makes a catalogue entry stand for another level.
class LevelContainer : public Component {
public:
    static void Describe(Fields<LevelContainer>& fields) {
        fields.Add("levelTemplate", &LevelContainer::levelTemplate);
    }

    Template levelTemplate;
};

// The main game's catalogue of levels, which places the one that is due.
class LevelSpawner : public SingletonDontDestroyMono<LevelSpawner> {
public:
    static void Describe(Fields<LevelSpawner>& fields);

    // The entries of the current mode.
    const std::vector<Template>& LevelTemplates() const;
    int GetTotalLevels() const { return static_cast<int>(LevelTemplates().size()); }

    // These two repeat the last level once it is won, and throw an AssetError when the mode has none.
    void SpawnLevel();
    Template GetNextLevelTemplate() const;

    static Template GetLevelTemplate(const Template& entry);
    static void CreateLevel(const Template& level);
    // Ordered by name, whatever its case.
    static std::vector<Template> GetLevelsFromResource(std::string_view path);
    // Reads the casual levels from the folder again.
    void CacheAndSortLevels() { casualLevels = GetLevelsFromResource(folder + "/casual"); }

    // For trying out a level: it is played in place of the catalogue's.
    static inline Template levelOverride;

    static Template OverrideOr(const Template& usual) { return levelOverride ? levelOverride : usual; }

    bool isDisable = false;
    std::vector<Template> casualLevels;
    std::vector<Template> storyLevels;
    Template XmasLevelTemplate;

private:
    void PostAwake() override;
    Template LevelAt(std::int64_t index) const;

    // Holds the folders casual, story and seasonal, which fill whatever is left empty above.
    std::string folder;
};

}  // namespace gameplay

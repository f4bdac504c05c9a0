#pragma once

#include <string>

#include "engine/core/Component.h"

namespace numbers {

// Fills the text on its object with the current language's field named textID, when the
// label first becomes active; with an entry index, that entry of the list named textID.
class Localize final : public engine::Component {
  public:
    std::string textID;
    int entry = -1;

    void OnEnable() override;
    // Fills the label again from the table in use now (a new language); a label not yet
    // shown fills when it first shows.
    void Refresh();

  private:
    std::string SetText(const std::string& id);
    bool filled_ = false;
};

// The English table for design tools: the field names (with a "SearchID" placeholder first)
// and a lookup in the English file.
class StaticRes {
  public:
    static std::vector<std::string> GetLanguageKey();
    static std::string GetTextByKey(const std::string& id);
};

}  // namespace numbers

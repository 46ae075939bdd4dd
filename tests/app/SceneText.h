#pragma once
// A scene written out for one test: the members and connections it needs, loaded as dorv-sim loads a scene file.
#include <string>

#include "app/Scene.h"
#include "hostsim/SectionTable.h"
#include "tests/support/TempDir.h"

namespace tqtest {

inline dorvsim::Scene sceneFromText(const std::string& json) {
  tqtest::TempDir dir;
  return dorvsim::Scene::load(dir.write("scene.json", json), hostsim::SectionTable::standard());
}

}  // namespace tqtest

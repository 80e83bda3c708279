// A stand-in for the game screen in a window's tests: it records what the window asks of it and does nothing
// else, so a window's tests link the ui layer alone.
#pragma once

#include <string>
#include <vector>

#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/windows/GameWindow.h"

namespace window_test {

class RecordingHost final : public WindowHost {
public:
  // The company and the registry a bulk replacement's context names (the company needs a garage for it).
  RecordingHost(GlobalState& company, ObjectRegistry& registry) : company(company), registry(registry) {}

  void open(const OpenRequest& request) override { opened.push_back(request); }
  bool closeScreens() override {
    screensClosed++;
    return true;
  }
  void floatingText(SDL_Point, const std::string& text, const std::string&) override { floating.push_back(text); }
  void requireSkill(int skill, int) override { skillsRequired.push_back(skill); }
  std::string tryResearch(Person*, int, bool) override { return researchAnswer; }
  void resumeSpeed(ResumeFrom from) override { resumed.push_back(from); }
  void setSpeed(int index) override { speedsSet.push_back(index); }
  int save(SaveMoment moment) override {
    saves.push_back(moment);
    return failedSlot;
  }
  ManipulatedObject& heldObject() override { return held; }
  void storeHeldObject(bool turn) override { stored.push_back(turn); }
  int drawItemPicture(Camera*, Item*, const SDL_Rect&) override { return 0; }
  int drawItemSlots(Camera*, int, int, Item*, SDL_Point) override { return 0; }
  ReplacementContext replacementContext() override { return makeReplacementContext(company, registry); }

  // What the window asked for, in order.
  std::vector<OpenRequest> opened;
  int screensClosed = 0;
  std::vector<std::string> floating;
  std::vector<int> skillsRequired;
  std::vector<ResumeFrom> resumed;
  std::vector<int> speedsSet;
  std::vector<SaveMoment> saves;
  std::vector<bool> stored;
  // The answers it gives.
  std::string researchAnswer = "SkillOK";
  int failedSlot = 0;
  ManipulatedObject held;

private:
  GlobalState& company;
  ObjectRegistry& registry;
};

}  // namespace window_test

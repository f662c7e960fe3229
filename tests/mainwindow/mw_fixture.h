#pragma once
#include "app/App.h"
#include "app/QuitRequest.h"
#include "calc/Calc.h"
#include "mainwindow/MW.h"
#include "platform/SharedInstance.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/RovezBasic.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh main window in English on faked desktop seams, with the application object set as
// the start-up leaves it. Quitting only counts.
class MWFixture : public ::testing::Test {
protected:
  void SetUp() override {
    support::ResetProgramState();
    Calc::SetCalcLangage();
    app = std::make_unique<TApp>();
    app->MantissaSize = 5;
    app->AppFullName = QStringLiteral("Ordinata");
    SetQuitRequestHandler([this] { ++quits; });
    mw = &MW();
  }
  void TearDown() override {
    support::ResetProgramState();
    app.reset();
  }

  fakes::Platform fake;
  std::unique_ptr<TApp> app;
  TMW* mw = nullptr;
  int quits = 0;
};

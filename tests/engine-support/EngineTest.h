// Each test starts from the state of a fresh extraction (the reset of the
// driver, default settings) and releases what the extraction held.
#pragma once

#include <gtest/gtest.h>

#include "CurrentContext.h"
#include "EngineState.h"
#include "ExtractionState.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetExtractionState();
    gCurrentContext = AAFExtractorContext();
  }
  void TearDown() override { releaseExtractionTexts(); }
};

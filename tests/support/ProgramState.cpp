#include "support/ProgramState.h"

#include "app/App.h"
#include "calc/Calc.h"
#include "platform/SharedInstance.h"
#include "recent/OpenRecentModule_200.h"
#include "ui/AutoLangModule.h"
#include "ui/RovezBasic.h"
#include "ui/SetLangage.h"
#include "update/SparkleModule.h"

namespace support {

void ResetProgramState() {
  // Windows first: they may still read module state while they go.
  platform::resetSharedInstances();
  Calc::ResetState();
  RovezBasic::ResetState();
  AutoLangModule::ResetState();
  OpenRecentModule_200::ResetState();
  SparkleModule::ResetState();
  app::ResetState();
}

}  // namespace support

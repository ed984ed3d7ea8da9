// The plug-in's messages are shown in its own message box. The sink is installed before any other
// process-wide object is constructed, since those may report at load time.
#include "project/ShowMessage.h"
#include "ui/MessageBox.h"

namespace {

struct MessageSinkInstaller {
  MessageSinkInstaller() { SetMessageSink(ShowMessageBox); }
};

MessageSinkInstaller g_messageSink __attribute__((init_priority(101)));

}  // namespace

// Linked into every test of the widgets: a flow's progress dialog shows only
// in a test that sets a show delay itself, so that the suite stays quiet
// however slowly it runs (under valgrind, say).
#include "flowprogress.h"

namespace {

const bool progress_quiet = (TFlowProgress::Set_Show_Delay(-1), true);

} // namespace

// Counts what goes through operator new, which the benchmark replaces for that purpose.
#pragma once

// On this thread, since it started.
long allocationCount();

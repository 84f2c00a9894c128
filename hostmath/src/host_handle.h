#pragma once

// The host's handle for the module as QLN_InitModule holds it; null until the first non-zero
// handle. Nothing in the module reads it.
void* HeldHostHandle();

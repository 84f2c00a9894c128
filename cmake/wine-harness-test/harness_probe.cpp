// Two exported functions and one that must stay inside the DLL.
extern "C" {

static int Internal(int value) { return value; }

int __cdecl ProbeAdd(int a, int b) { return Internal(a) + b; }

int __cdecl ProbeTwice(int a) { return 2 * a; }
}

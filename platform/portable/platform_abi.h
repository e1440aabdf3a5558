// Native builds: callbacks use the compiler's default calling sequence.
#pragma once
#define MEQ_CALLBACK

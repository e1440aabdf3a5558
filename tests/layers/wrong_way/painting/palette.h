// Test fixture: the palette.
#pragma once

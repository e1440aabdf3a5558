// Test fixture: the plug-in state.
#pragma once

// Test fixture: the interface.
#pragma once

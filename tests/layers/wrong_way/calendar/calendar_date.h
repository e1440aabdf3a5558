// Test fixture: a calendar header.
#pragma once

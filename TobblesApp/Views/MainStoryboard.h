#pragma once

#include <memory>

class Storyboard;

// The scenes of the app's "Main" screen layout, by identifier.
std::unique_ptr<Storyboard> makeMainStoryboard();

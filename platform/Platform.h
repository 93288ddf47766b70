#pragma once

#include "HttpClient.h"
#include "Hud.h"
#include "ImageLoader.h"
#include "ReviewPrompt.h"

#include <memory>

// The platform services that shared code reaches without being handed them. main.cpp installs the
// real ones; tests install fakes. Until something is installed (or after null is installed) the HUD
// shows nothing, the image loader only keeps its coder list and the review prompt never shows,
// and HTTP requests fail at once.
namespace Platform {
Hud& hud();
void setHud(std::shared_ptr<Hud> hud);
ImageLoader& imageLoader();
void setImageLoader(std::shared_ptr<ImageLoader> loader);
ReviewPrompt& reviewPrompt();
void setReviewPrompt(std::shared_ptr<ReviewPrompt> prompt);
HttpClient& httpClient();
void setHttpClient(std::shared_ptr<HttpClient> client);
} // namespace Platform

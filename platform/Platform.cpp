#include "Platform.h"

namespace {

class SilentHud : public Hud
{
public:
    void showProgress() override { }
    void hide() override { }
    bool isVisible() const override { return false; }
    void flash(Kind, const std::optional<QString>&, const std::optional<QString>&, std::chrono::milliseconds) override
    {
    }
    void setMargins(double, double) override { }
};

class PlainImageLoader : public ImageLoader
{
public:
    void addCoder(std::shared_ptr<ImageCoder> coder) override { m_coders.push_back(std::move(coder)); }
    std::vector<std::shared_ptr<ImageCoder>> coders() const override { return m_coders; }

private:
    std::vector<std::shared_ptr<ImageCoder>> m_coders;
};

class SilentReviewPrompt : public ReviewPrompt
{
public:
    void requestReview() override { }
};

struct Services
{
    std::shared_ptr<Hud> hud = std::make_shared<SilentHud>();
    std::shared_ptr<ImageLoader> imageLoader = std::make_shared<PlainImageLoader>();
    std::shared_ptr<ReviewPrompt> reviewPrompt = std::make_shared<SilentReviewPrompt>();
};

Services& services()
{
    static Services installed;
    return installed;
}

} // namespace

Hud& Platform::hud()
{
    return *services().hud;
}

void Platform::setHud(std::shared_ptr<Hud> hud)
{
    services().hud = hud ? std::move(hud) : std::make_shared<SilentHud>();
}

ImageLoader& Platform::imageLoader()
{
    return *services().imageLoader;
}

void Platform::setImageLoader(std::shared_ptr<ImageLoader> loader)
{
    services().imageLoader = loader ? std::move(loader) : std::make_shared<PlainImageLoader>();
}

ReviewPrompt& Platform::reviewPrompt()
{
    return *services().reviewPrompt;
}

void Platform::setReviewPrompt(std::shared_ptr<ReviewPrompt> prompt)
{
    services().reviewPrompt = prompt ? std::move(prompt) : std::make_shared<SilentReviewPrompt>();
}

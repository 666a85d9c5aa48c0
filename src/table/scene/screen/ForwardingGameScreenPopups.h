/*
 * A base for decorators of the popups interface. Each call is passed unchanged to the wrapped
 * object and its answer returned as is, so a subclass overrides just the calls it handles itself.
 * The object holds no state but the shared pointer to the inner popups, and wrappers can be
 * stacked by passing one as the inner of another.
 */
#pragma once

#include <sigc++/connection.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::table::scene {

// The game screen's popups as a feature wraps the ones mapped before it: every call goes
// to the inner ones but those the wrapper makes real itself.
class ForwardingGameScreenPopups : public IGameScreenPopups {
public:
    // The inner popups must not be null: the methods dereference the pointer without a check.
    explicit ForwardingGameScreenPopups(std::shared_ptr<IGameScreenPopups> inner)
        : inner_(std::move(inner)) {}

    bool isGamePopupShowing() const override { return inner_->isGamePopupShowing(); }
    void closeGamePopup() override { inner_->closeGamePopup(); }
    void showGamePopup(std::optional<int> minBlind) override { inner_->showGamePopup(minBlind); }
    bool isInformerShowing() const override { return inner_->isInformerShowing(); }
    void closeInformer() override { inner_->closeInformer(); }
    void showInformer(std::optional<std::string> openPage) override {
        inner_->showInformer(std::move(openPage));
    }
    std::optional<std::string> informerLastOpenPage() const override {
        return inner_->informerLastOpenPage();
    }
    void showHelp(const std::string& openPage) override { inner_->showHelp(openPage); }
    void showGiftsShop(int tableId) override { inner_->showGiftsShop(tableId); }
    std::size_t popupsCount() const override { return inner_->popupsCount(); }
    bool isMarketShowed() const override { return inner_->isMarketShowed(); }
    // The connection returned is the inner object's own, so disconnecting it removes the listener
    // there.
    sigc::connection addPopupOpenListener(std::function<void()> listener) override {
        return inner_->addPopupOpenListener(std::move(listener));
    }

private:
    // Private, so a subclass reaches the wrapped popups by calling this class's version of a
    // method.
    std::shared_ptr<IGameScreenPopups> inner_;
};

}  // namespace qx::table::scene

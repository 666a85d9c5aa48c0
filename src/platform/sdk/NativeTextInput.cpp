/*
 * Simulates native text fields whose state lives in records shared between the layer and each
 * field. Typing, key presses and focus changes update the record and then emit the matching
 * signal, and the layer walks its records to keep the focus on one field at most.
 */
#include "platform/sdk/NativeTextInput.h"

#include "platform/runtime/Utf8Text.h"

namespace qx::sdk {

namespace {

std::size_t codePoints(const std::string& s) {
    std::size_t count = 0;
    for (const char c : s) {
        // Continuation bytes have the top bits 10 and are skipped: the bytes C3 A9 count as one
        // code point.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

}  // namespace

ScriptedNativeTextInput::Field::Field(ScriptedNativeTextInput& layer, std::shared_ptr<Record> record)
    : layer_(layer), record_(std::move(record)) {
    record_->live = this;
}

// Marks the record unfocused without emitting focusChanged.
ScriptedNativeTextInput::Field::~Field() {
    record_->released = true;
    record_->focused = false;
    record_->live = nullptr;
}

void ScriptedNativeTextInput::Field::setViewPort(double x, double y, double width, double height) {
    record_->x = x, record_->y = y, record_->width = width, record_->height = height;
}

void ScriptedNativeTextInput::Field::type(const std::string& text) {
    if (!record_->focused || !record_->style.editable) {
        return;
    }
    std::string added = text;
    if (const int limit = record_->style.maxChars; limit > 0) {
        // With a limit of 5 and three code points present, "abcd" is cut to "ab"; a full field
        // gets nothing and sends no textChanged.
        added.resize(runtime::utf8FittingBytes(added, codePoints(record_->text), std::size_t(limit)));
    }
    if (!added.empty()) {
        record_->text += added;
        textChanged().emit();
    }
}

bool ScriptedNativeTextInput::Field::press(std::uint32_t keyCode) {
    NativeKeyEvent event{keyCode};
    keyDown().emit(event);
    if (event.defaultPrevented) {
        return true;
    }
    if ((keyCode == 13 || keyCode == 10) && record_->style.multiline) {
        // Going through type() keeps the break subject to focus, editability and the length limit.
        type("\n");
    }
    return false;
}

void ScriptedNativeTextInput::Field::focus(bool focused) {
    if (record_->focused == focused) {
        return;
    }
    if (focused) {
        // One field holds the keyboard at a time.
        for (const auto& other : layer_.fields_) {
            // The other field reports its loss before this one reports its gain.
            if (other != record_ && other->live) {
                other->live->focus(false);
            }
        }
    }
    // Set before the emit, so hasFocus() agrees with the signal.
    record_->focused = focused;
    focusChanged().emit(focused);
}

std::unique_ptr<INativeTextField> ScriptedNativeTextInput::createField() {
    fields_.push_back(std::make_shared<Record>());
    // The caller owns the field, which keeps a reference to this layer and uses it when gaining
    // focus.
    return std::make_unique<Field>(*this, fields_.back());
}

void ScriptedNativeTextInput::focusStage() {
    ++stageFocus_;
    for (const auto& record : fields_) {
        if (record->live) {
            record->live->focus(false);
        }
    }
}

}  // namespace qx::sdk

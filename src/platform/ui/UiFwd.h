#pragma once

// The toolkit classes that headers only name (pointers and references to them).
namespace qx::ui {
class Button;
class Callout;
class Check;
class IAssetManager;
class Label;
class LayoutGroup;
class List;
class ListCollection;
class PickerList;
class ProgressBar;
class Radio;
class ScrollContainer;
class Slider;
class TabBar;
class TextInput;
class Theme;
class ToggleButton;
class ToggleSwitch;
class Toolkit;
}  // namespace qx::ui

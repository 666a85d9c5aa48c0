#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/BaseItemRendererDataProvider.h"
#include "theme/controls/CustomList.h"
#include "theme/controls/CustomListItemRenderer.h"

namespace qx::themegallery {

// A list page as the feature screens build one, for the golden pictures and the list
// benchmarks: rows of a skin, an icon and two bitmap labels, each filled by its helper.
struct SampleRowData {
    std::string name;
    std::string detail;
    double height = 32;
};

class SampleRow : public theme::CustomListItemRenderer {
public:
    explicit SampleRow(const ui::IAssetManager& assets);
    ui::Label& nameLabel() const { return *name_; }
    ui::Label& detailLabel() const { return *detail_; }
    void show(const SampleRowData& data);

private:
    ui::Label* name_ = nullptr;
    ui::Label* detail_ = nullptr;
    scene::Image* icon_ = nullptr;
};

class SampleRowHelper : public theme::BaseItemRendererDataProvider, public theme::IItemRendererDataProvider {
public:
    void setRenderer(ui::IListItemRenderer& renderer) override;
    void commitData(const ui::ListItem& data) override;
    void dispose() override;
    std::size_t bindings() const { return bindings_; }

protected:
    void clear() override { bound_ = nullptr; }

private:
    SampleRow* row_ = nullptr;
    const SampleRowData* bound_ = nullptr;
    std::size_t bindings_ = 0;
};

class SampleRowHelperFactory : public theme::IItemRendererDataProviderFactory {
public:
    std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view kind) override;
};

// count rows named "Player 1".., every third one taller when mixedHeights.
std::vector<SampleRowData> sampleRows(std::size_t count, bool mixedHeights = false);

// A list of contentWidth x contentHeight whose rows take their helpers from factory.
std::unique_ptr<theme::CustomList> makeSampleList(const ui::IAssetManager& assets,
                                                  theme::IItemRendererDataProviderFactory& factory,
                                                  double contentWidth, double contentHeight);

}  // namespace qx::themegallery

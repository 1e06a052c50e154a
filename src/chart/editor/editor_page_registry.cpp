/*
 * Holds three function-local statics: one factory slot per editor tab, the print-preview opener
 * and the design-look restorer. Each setter replaces its value whole, and each getter reads it
 * back.
 */
#include "chart/editor/editor_page_registry.h"

#include <array>

namespace kyr {

namespace {

// One slot for each tab value up to cetPrintPreview, so the array is indexed directly by the enum.
constexpr int TabCount = cetPrintPreview + 1;

std::array<TEditorPageFactory, TabCount> &PageFactories()
{
    static std::array<TEditorPageFactory, TabCount> factories;
    return factories;
}

TPrintPreviewOpener &Opener()
{
    static TPrintPreviewOpener opener;
    return opener;
}

} // namespace

void RegisterEditorPage(TChartEditorTab tab, TEditorPageFactory factory)
{
    PageFactories()[std::size_t(tab)] = std::move(factory);
}

TEditorPageFactory RegisteredEditorPage(TChartEditorTab tab)
{
    return PageFactories()[std::size_t(tab)];
}

void SetPrintPreviewOpener(TPrintPreviewOpener opener)
{
    Opener() = std::move(opener);
}

const TPrintPreviewOpener &PrintPreviewOpener()
{
    return Opener();
}

namespace {

TDesignLookRestorer &Restorer()
{
    static TDesignLookRestorer restorer;
    return restorer;
}

} // namespace

void SetDesignLookRestorer(TDesignLookRestorer restorer)
{
    Restorer() = std::move(restorer);
}

const TDesignLookRestorer &DesignLookRestorer()
{
    return Restorer();
}

} // namespace kyr

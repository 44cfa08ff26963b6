/*
 * Keeps what the exporters, rich-text reader and table printer register, and hands it to the
 * surface. The stores are function-local statics, built on first use, so a registrar that runs
 * during static initialisation finds them ready. Exporter factories add up, while a later
 * rich-text flow or table factory replaces the earlier one.
 */
#include "platform/printsurface/SurfaceExtensions.h"

#include <vector>

namespace platform {

namespace {

std::vector<ExporterFactory>& ExporterFactories()
{
    static std::vector<ExporterFactory> factories;
    return factories;
}

RichTextFlow& RichTextSlot()
{
    static RichTextFlow flow;
    return flow;
}

TableBuilderFactory& TableSlot()
{
    static TableBuilderFactory factory;
    return factory;
}

} // namespace

void RegisterExporterFactory(ExporterFactory factory)
{
    ExporterFactories().push_back(std::move(factory));
}

void RegisterRichTextFlow(RichTextFlow flow)
{
    RichTextSlot() = std::move(flow);
}

void RegisterTableBuilderFactory(TableBuilderFactory factory)
{
    TableSlot() = std::move(factory);
}

namespace extensions {

std::unique_ptr<DocumentExporter> CreateExporter(const PrintSurface& surface)
{
    // Asked in order of registration; the first to return an exporter wins.
    for (const ExporterFactory& factory : ExporterFactories()) {
        if (auto exporter = factory(surface))
            return exporter;
    }
    return nullptr;
}

const RichTextFlow& RichText()
{
    return RichTextSlot();
}

std::unique_ptr<TableBuilder> CreateTableBuilder()
{
    // Calling an empty std::function would throw, hence the test.
    return TableSlot() ? TableSlot()() : nullptr;
}

} // namespace extensions

} // namespace platform

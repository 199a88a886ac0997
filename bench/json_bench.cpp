// Parse and write throughput of the JSON layer on a content-like document of
// about 1 MB and on many small documents.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/json_value.h"
#include "core/json_writer.h"

namespace {

constexpr std::size_t kContentDocumentBytes = 1024 * 1024;
constexpr int kSmallDocumentCount = 1000;

const char* const kNames[] = {"Espada rúnica", "Poción de maná", "Hacha del leñador", "Escudo de roble",
                              "Corazón de dragón", "Antorcha", "Pico de obsidiana", "Capa élfica"};
const char* const kTags[] = {"arma", "metal", "mágico", "consumible", "madera", "raro", "herramienta"};

void WriteMemberName(data::JsonTextWriter& writer, std::string_view name)
{
    data::WriteJsonSeparator(writer);
    data::WriteJsonQuoted(writer, name);
    writer.output.append(": ");
    writer.afterKey = true;
}

void WriteItem(data::JsonTextWriter& writer, int index, std::string& scratch)
{
    data::BeginJsonObject(writer, false);
    scratch = "objeto_" + std::to_string(index);
    data::WriteJsonKeyString(writer, "id", scratch.c_str());
    scratch = std::string(kNames[index % 8]) + " n.º " + std::to_string(index);
    data::WriteJsonKeyString(writer, "nombre", scratch.c_str());
    data::WriteJsonKeyString(writer, "descripción",
                             "Forjada en las minas del norte; añade daño de fuego y resistencia al frío.\n"
                             "«Sólo los más valientes la empuñan.»");
    data::WriteJsonKeyInteger(writer, "nivel", index % 60);
    WriteMemberName(writer, "daño");
    data::WriteJsonDouble(writer, 3.25 + index * 0.731);
    WriteMemberName(writer, "peso");
    data::WriteJsonFloat(writer, 0.1f * static_cast<float>(index % 17));
    data::WriteJsonKeyBool(writer, "apilable", index % 3 == 0);
    WriteMemberName(writer, "etiquetas");
    data::BeginJsonArray(writer, true);
    for (int t = 0; t < 3; ++t) {
        data::WriteJsonSeparator(writer);
        data::WriteJsonQuoted(writer, kTags[(index + t) % 7]);
    }
    data::EndJsonContainer(writer, ']');
    WriteMemberName(writer, "receta");
    data::BeginJsonArray(writer, false);
    for (int r = 0; r < 2; ++r) {
        data::BeginJsonObject(writer, true);
        data::WriteJsonKeyString(writer, "objeto", kNames[(index + r + 1) % 8]);
        data::WriteJsonKeyInteger(writer, "cantidad", 1 + (index + r) % 5);
        data::EndJsonContainer(writer, '}');
    }
    data::EndJsonContainer(writer, ']');
    WriteMemberName(writer, "efectos");
    data::BeginJsonArray(writer, false);
    data::BeginJsonArray(writer, true);
    data::WriteJsonDouble(writer, -1.5e-3 * index);
    data::WriteJsonInteger(writer, index * 1000003LL);
    data::EndJsonContainer(writer, ']');
    data::EndJsonContainer(writer, ']');
    data::EndJsonContainer(writer, '}');
}

std::string WriteContentDocument()
{
    data::JsonTextWriter writer;
    std::string scratch;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyInt(writer, "versión", 3);
    WriteMemberName(writer, "objetos");
    data::BeginJsonArray(writer, false);
    for (int index = 0; writer.output.size() < kContentDocumentBytes; ++index) {
        WriteItem(writer, index, scratch);
    }
    data::EndJsonContainer(writer, ']');
    data::EndJsonContainer(writer, '}');
    return std::move(writer.output);
}

std::string WriteSmallDocument(int index)
{
    data::JsonTextWriter writer;
    std::string scratch;
    WriteItem(writer, index, scratch);
    return std::move(writer.output);
}

void BM_ParseContentDocument(benchmark::State& state)
{
    const std::string text = WriteContentDocument();
    data::JsonValue value;
    data::JsonError error;
    for (auto _ : state) {
        if (!data::ParseJson(text, value, error)) {
            state.SkipWithError(error.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseContentDocument);

void BM_WriteContentDocument(benchmark::State& state)
{
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const std::string text = WriteContentDocument();
        bytes += static_cast<std::int64_t>(text.size());
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_WriteContentDocument);

void BM_ParseSmallDocuments(benchmark::State& state)
{
    std::vector<std::string> texts;
    std::int64_t totalBytes = 0;
    for (int i = 0; i < kSmallDocumentCount; ++i) {
        texts.push_back(WriteSmallDocument(i));
        totalBytes += static_cast<std::int64_t>(texts.back().size());
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            data::JsonValue value;
            data::JsonError error;
            benchmark::DoNotOptimize(data::ParseJson(text, value, error));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * totalBytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kSmallDocumentCount);
}
BENCHMARK(BM_ParseSmallDocuments);

void BM_WriteSmallDocuments(benchmark::State& state)
{
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSmallDocumentCount; ++i) {
            const std::string text = WriteSmallDocument(i);
            bytes += static_cast<std::int64_t>(text.size());
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kSmallDocumentCount);
}
BENCHMARK(BM_WriteSmallDocuments);

}  // namespace

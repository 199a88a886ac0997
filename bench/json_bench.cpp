// Parse and write throughput of the JSON layer. The content document is parsed
// the way the loaders do it: a fresh value for every parse, freed right after.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"
#include "core/json_writer.h"

namespace {

// About 0.95 MB of text: a content file at the scale of the largest the loaders read.
constexpr int kContentItemCount = 4000;
constexpr int kSmallDocumentCount = 1000;
// Splits a count of thousandths into its whole part and its three decimals; WriteThousandths
// writes exactly three digits, so the two must change together.
constexpr int kThousandthsPerUnit = 1000;

// WriteItem picks from these three tables with the literal moduli 8, 7 and 4, not with their
// sizes. Removing an entry without lowering its modulus would read past the end.
const char* const kNames[] = {"Espada rúnica", "Poción de maná", "Hacha del leñador", "Escudo de roble",
                              "Corazón de dragón", "Antorcha", "Pico de obsidiana", "Capa élfica"};
const char* const kTags[] = {"arma", "metal", "mágico", "consumible", "madera", "raro", "herramienta"};
const char* const kDescriptions[] = {
    "Forjada en las minas del norte; añade daño de fuego.",
    "Un trago devuelve el maná perdido en combate.",
    "«Sólo los más valientes la empuñan.»\nPesa más de lo que parece.",
    "Resiste el frío y la lluvia del camino.",
};

// Writes only the key half of a member, for values that have no key-and-value call of their own.
// The value has to be the very next thing written. WriteThousandths begins with WriteJsonSeparator
// itself, so afterKey must tell the writer that a key came just before: a comma after the colon
// would spoil the document.
void WriteMemberName(data::JsonTextWriter& writer, std::string_view name)
{
    data::WriteJsonSeparator(writer);
    data::WriteJsonQuoted(writer, name);
    writer.output.append(": ");
    writer.afterKey = true;
}

// A number with exactly three decimals, as content files write weights and rates.
void WriteThousandths(data::JsonTextWriter& writer, std::int64_t thousandths)
{
    data::WriteJsonSeparator(writer);
    std::string& out = writer.output;
    // The sign goes out by hand because integer division drops it for values between -1 and 0:
    // -963 / 1000 is 0. With the sign first and the value made positive, -963 comes out as
    // "-0.963".
    if (thousandths < 0) {
        out.push_back('-');
        thousandths = -thousandths;
    }
    out.append(std::to_string(thousandths / kThousandthsPerUnit));
    out.push_back('.');
    // The digits are taken one by one so that leading and trailing zeros stay: 1000 gives "1.000"
    // and 125 gives "0.125".
    const auto fraction = static_cast<int>(thousandths % kThousandthsPerUnit);
    out.push_back(static_cast<char>('0' + fraction / 100));
    out.push_back(static_cast<char>('0' + fraction / 10 % 10));
    out.push_back(static_cast<char>('0' + fraction % 10));
}

// One element of the content document: one line of strings, numbers with
// three decimals, a nested object and small arrays.
void WriteItem(data::JsonTextWriter& writer, int index, std::string& scratch)
{
    data::BeginJsonObject(writer, true);
    // The caller's scratch string is reused for each text, so its storage carries over from item
    // to item and the timed writing isn't swamped by small allocations.
    scratch.assign("obj_").append(std::to_string(index));
    data::WriteJsonKeyString(writer, "id", scratch.c_str());
    scratch.assign(kNames[index % 8]).append(" ").append(std::to_string(index));
    data::WriteJsonKeyString(writer, "nombre", scratch.c_str());
    // Every sixth item has a description, and index / 6 moves on by one for each of them: items 0,
    // 6, 12 and 18 take the four texts in order, and item 24 starts again at the first.
    if (index % 6 == 0) {
        data::WriteJsonKeyString(writer, "descripción", kDescriptions[index / 6 % 4]);
    }
    data::WriteJsonKeyInteger(writer, "nivel", index % 60);
    WriteMemberName(writer, "daño");
    // The product is reduced before 3250 is added, so values run from 3.250 to 93.249 at most.
    // Item 200 gives 146200 % 90000 = 56200, then 59450, written as "59.450".
    WriteThousandths(writer, 3250 + index * 731 % 90000);
    WriteMemberName(writer, "peso");
    WriteThousandths(writer, index % 17 * 125);
    if (index % 2 == 0) {
        // Only even items have this member, and among them it is true for multiples of 6, so both
        // values and its absence occur.
        data::WriteJsonKeyBool(writer, "apilable", index % 3 == 0);
    }
    WriteMemberName(writer, "etiquetas");
    data::BeginJsonArray(writer, true);
    // Even items get two tags and odd ones three, taken from consecutive places that wrap round
    // the table. Item 5 takes places 5, 6 and 0. With at most three out of seven, no tag repeats
    // within an item.
    for (int t = 0; t < 2 + index % 2; ++t) {
        data::WriteJsonSeparator(writer);
        data::WriteJsonQuoted(writer, kTags[(index + t) % 7]);
    }
    data::EndJsonContainer(writer, ']');
    WriteMemberName(writer, "atributos");
    data::BeginJsonObject(writer, true);
    WriteMemberName(writer, "fuerza");
    // Runs from -1.000 to 3.999, which puts negative numbers in the text as well.
    WriteThousandths(writer, index * 37 % 5000 - 1000);
    WriteMemberName(writer, "alcance");
    WriteThousandths(writer, 1500 + index % 7 * 250);
    data::EndJsonContainer(writer, '}');
    if (index % 3 == 1) {
        WriteMemberName(writer, "receta");
        data::BeginJsonArray(writer, true);
        data::BeginJsonObject(writer, true);
        data::WriteJsonKeyString(writer, "objeto", kNames[(index + 1) % 8]);
        data::WriteJsonKeyInteger(writer, "cantidad", 1 + index % 5);
        // Containers close innermost first, each with the bracket that matches its opening call:
        // the ingredient object, then the list round it.
        data::EndJsonContainer(writer, '}');
        data::EndJsonContainer(writer, ']');
    }
    data::EndJsonContainer(writer, '}');
}

// The text depends on nothing but the constants and tables above, so each call gives the same
// bytes and runs can be compared.
std::string WriteContentDocument()
{
    data::JsonTextWriter writer;
    std::string scratch;
    data::BeginJsonObject(writer, false);
    data::WriteJsonKeyInt(writer, "versión", 3);
    WriteMemberName(writer, "objetos");
    data::BeginJsonArray(writer, false);
    for (int index = 0; index < kContentItemCount; ++index) {
        WriteItem(writer, index, scratch);
    }
    data::EndJsonContainer(writer, ']');
    data::EndJsonContainer(writer, '}');
    // A member of a local object is not moved on return by itself; without std::move the whole
    // text would be copied here, inside the timed loop of the write benchmark.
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
    // Built before the loop, so writing the text is not part of the parse time.
    const std::string text = WriteContentDocument();
    for (auto _ : state) {
        data::JsonValue value;
        data::JsonError error;
        if (!data::ParseJson(text, value, error)) {
            state.SkipWithError(error.message.c_str());
            break;
        }
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["document_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseContentDocument);

void BM_WriteContentDocument(benchmark::State& state)
{
    std::int64_t bytes = 0;
    for (auto _ : state) {
        // The string is local to the loop body, so freeing it is timed along with writing it.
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
        // One iteration goes through all 1000 texts, so the byte and item totals below are
        // multiplied up from a whole pass, not from one document.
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

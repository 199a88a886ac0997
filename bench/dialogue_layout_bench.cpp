#include <benchmark/benchmark.h>

#include <string>

#include "render/ui_batch.h"
#include "session/view/panels/dialogue_panel.h"

// The conversation panel lays a topic's pages out again whenever the text or the width
// changes: a 3,000-character topic with key caps, laid out anew each time.

namespace {

screens::GuideBook LongTopicBook()
{
    std::string text;
    while (text.size() < 3000) text += "Abre el inventario con {inventory} y fabrica un banco de trabajo con tablones. ";
    text.resize(3000);
    screens::GuideBook book;
    screens::GuideTopic topic;
    topic.id = "largo";
    topic.title = "Largo";
    topic.pages.push_back({text, {}, false, {}});
    book.topics.push_back(topic);
    return book;
}

void BM_LayoutDialogueText(benchmark::State& state)
{
    const screens::GuideBook book = LongTopicBook();
    UiBatch batch;
    screens::DialoguePanel panel;
    screens::OpenDialogue(panel, book, {}, false, 0);
    panel.reading = true;
    panel.textRect = {0.0f, 0.0f, 900.0f, 110.0f};
    const screens::PlaceholderResolver resolver = [](std::string_view name) {
        return name == "inventory" ? std::string("Tab") : std::string();
    };
    for (auto _ : state) {
        panel.layoutKey.clear();  // a new layout every time, as after a width change
        screens::LayoutDialogueText(panel, batch, 900.0f, 1.0f, resolver);
        benchmark::DoNotOptimize(panel.pages.data());
    }
}
BENCHMARK(BM_LayoutDialogueText)->Unit(benchmark::kMicrosecond);

}  // namespace

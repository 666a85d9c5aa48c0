// The smiley search and the cutting of a message into pieces, on 100-character
// messages: the scan should stay under 5 us, the whole parse of a message with eight
// smileys well under the 150 us a smiley label may take to build.
// A flood of table chat lines with distinct ids costs the same per line at 5k as at 40k
// (the list keeps its newest lines and finds ids through its index).
// Run on one core: taskset -c <core> bench_chat --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "chat/model/BoardChatModel.h"
#include "chat/model/SmileText.h"
#include "chat/model/SmilesDataModel.h"
#include "chat/model/TopicMessages.h"

namespace {

// Messages of 100 characters: words and blanks, with the given number of smileys.
std::vector<std::string> messages(const qx::chat::SmilesDataModel& smiles, int smileys, std::size_t count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<std::size_t> pick(0, smiles.smiles().size() - 1);
    std::vector<std::string> out;
    for (std::size_t n = 0; n < count; ++n) {
        std::string text;
        int placed = 0;
        while (text.size() < 100) {
            if (placed < smileys && text.size() % 12 == 0) {
                text += smiles.smiles()[pick(random)].textRepresentation();
                ++placed;
            } else {
                text += text.size() % 6 == 5 ? ' ' : static_cast<char>(letter(random));
            }
        }
        text.resize(100);
        out.push_back(std::move(text));
    }
    return out;
}

void BM_ScanPlainMessage(benchmark::State& state) {
    const qx::chat::SmilesDataModel smiles;
    const auto texts = messages(smiles, 0, 1024);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(smiles.find(texts[i++ % texts.size()]));
    }
}

void BM_ParseMessageWithEightSmileys(benchmark::State& state) {
    const qx::chat::SmilesDataModel smiles;
    const auto texts = messages(smiles, 8, 1024);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qx::chat::parseSmileText(smiles, texts[i++ % texts.size()]));
    }
}

// One flood of state.range(0) lines into the table chat's list, as the pushes add them.
void BM_TableChatFlood(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<qx::chat::ChatMessagePtr> lines;
    lines.reserve(count);
    for (std::size_t n = 0; n < count; ++n) {
        qx::chat::ChatMessageContract record;
        record.id = "flood-" + std::to_string(n);
        record.message = "line";
        record.sender = qx::UserBasicContract{};
        record.sender->globalUserId = "sender";
        lines.push_back(std::make_shared<qx::chat::ChatMessageModel>(record));
    }
    for (auto _ : state) {
        qx::chat::TopicMessages topic;
        topic.setLimit(qx::chat::BoardChatModel::MESSAGE_LIMIT);
        for (const auto& line : lines) {
            if (!topic.getMessageById(line->id())) {
                topic.addNewMessage(line);
            }
        }
        benchmark::DoNotOptimize(topic.messages().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_TableChatFlood)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanPlainMessage);
BENCHMARK(BM_ParseMessageWithEightSmileys);

// cardgen: draws the picture cards of every calendar event from the scenes
// of assets-src/cards (format: assets-src/cards/README.md).
//
//   cardgen --cards assets-src/cards/cards.json --calendar <EventCalendar.tsv>
//           --output <folder> [--contact-sheet <file.png>] [--stamp <file>]
//           [--library-sheet <file.png>]
//
// It writes <folder>/tex_<eventName>_card_<k>.bytes (k = 0, 1, 2) and the
// start and end dialogs' banner <folder>/tex_<eventName>_end.bytes, each a
// JPEG, and removes the files of events no longer in the calendar. A
// contact sheet comes with a .txt of the same name listing its events. The
// stamp is touched when everything was written, for the build to know.
// A bad description stops it with the file and place before anything is
// written. --library-sheet also draws every drawing of the libraries on
// one picture, three to a label, for whoever draws new ones.

#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "atlasgen/PngWriter.h"
#include "atlasgen/SpriteRenderer.h"
#include "cardgen/CardComposer.h"
#include "cardgen/CardContactSheet.h"
#include "cardgen/CardDescriptionParser.h"
#include "cardgen/EventNames.h"
#include "cardgen/JpegWriter.h"

namespace {

using CardGen::CardComposer;

constexpr int CARDS_PER_EVENT = 3;
constexpr int THUMBNAIL = 200;
// The banner's size in the start and end dialogs' templates.
constexpr int BANNER_WIDTH = 700;
constexpr int BANNER_HEIGHT = 420;
constexpr int BANNER = -1;  // Job::card of an event's banner

struct Arguments {
    std::filesystem::path cards;
    std::filesystem::path calendar;
    std::filesystem::path output;
    std::filesystem::path contactSheet;
    std::filesystem::path stamp;
    std::filesystem::path librarySheet;
};

Arguments ParseArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--cards") arguments.cards = argv[i + 1];
        else if (option == "--calendar") arguments.calendar = argv[i + 1];
        else if (option == "--output") arguments.output = argv[i + 1];
        else if (option == "--contact-sheet") arguments.contactSheet = argv[i + 1];
        else if (option == "--stamp") arguments.stamp = argv[i + 1];
        else if (option == "--library-sheet") arguments.librarySheet = argv[i + 1];
        else throw std::invalid_argument("unknown option " + option);
    }
    if (argc % 2 == 0 || arguments.cards.empty() || arguments.calendar.empty() || arguments.output.empty())
        throw std::invalid_argument(
            "usage: cardgen --cards <cards.json> --calendar <EventCalendar.tsv> --output <folder> "
            "[--contact-sheet <file.png>] [--stamp <file>]");
    return arguments;
}

struct Job {
    std::string eventName;
    int card = 0;
    AtlasGen::SpriteDescription drawing;
};

std::string CardFileName(const std::string& eventName, int card) {
    if (card == BANNER) return "tex_" + eventName + "_end.bytes";
    return "tex_" + eventName + "_card_" + std::to_string(card) + ".bytes";
}

bool IsEventPictureFile(const std::string& name) {
    const bool banner = name.size() > 10 && name.compare(name.size() - 10, 10, "_end.bytes") == 0;
    return name.rfind("tex_", 0) == 0 && (banner || name.find("_card_") != std::string::npos);
}

// Every card is composed (and so checked) before the first is drawn.
std::vector<Job> ComposeAll(const CardGen::CardSet& cards, const std::vector<std::string>& events) {
    std::vector<Job> jobs;
    std::map<std::string, int> themeUses;
    std::set<std::string> seen;
    for (const std::string& event : events) {
        if (!seen.insert(event).second) continue;
        const auto theme = cards.eventThemes.find(CardComposer::EventWord(event));
        const int variant = theme == cards.eventThemes.end() ? 0 : themeUses[theme->second]++;
        for (int k = 0; k < CARDS_PER_EVENT; ++k) jobs.push_back({event, k, CardComposer::Compose(cards, event, k, variant)});
        jobs.push_back({event, BANNER, CardComposer::ComposeBanner(cards, event, variant, BANNER_WIDTH, BANNER_HEIGHT)});
    }
    return jobs;
}

void RemoveStaleCards(const std::filesystem::path& folder, const std::vector<Job>& jobs) {
    std::set<std::string> wanted;
    for (const Job& job : jobs) wanted.insert(CardFileName(job.eventName, job.card));
    if (!std::filesystem::is_directory(folder)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (IsEventPictureFile(name) && !wanted.contains(name))
            std::filesystem::remove(entry.path());
    }
}

// The sheet, and beside it (same name, .txt) what each picture is, one
// group a line in the sheet's order.
void WriteSheet(const std::vector<CardGen::CardContactSheet::EventCards>& groups, const std::filesystem::path& file) {
    AtlasGen::PngWriter::Write(CardGen::CardContactSheet::Compose(groups, THUMBNAIL), file);
    std::ofstream names(std::filesystem::path(file).replace_extension(".txt"), std::ios::trunc);
    for (const auto& group : groups) names << group.eventName << "\n";
}

void WriteLibrarySheet(const CardGen::CardSet& cards, const std::filesystem::path& file) {
    std::vector<AtlasGen::RgbaImage> thumbnails;
    std::vector<std::string> names;
    for (const auto& [name, drawing] : cards.library) {
        AtlasGen::SpriteDescription onCard = drawing;
        onCard.shapes.insert(onCard.shapes.begin(), AtlasGen::Shape{});  // a plain white rectangle below
        onCard.shapes.front().rect = {0, 0, double(drawing.width), double(drawing.height)};
        onCard.shapes.front().fill = {AtlasGen::Paint::Kind::Solid, {0.85, 0.85, 0.88, 1}, {}, {}, {}};
        thumbnails.push_back(CardGen::CardContactSheet::Thumbnail(AtlasGen::SpriteRenderer::Render(onCard), THUMBNAIL));
        names.push_back(name);
    }
    std::vector<CardGen::CardContactSheet::EventCards> groups;
    for (size_t i = 0; i < thumbnails.size(); ++i) {
        if (i % CARDS_PER_EVENT == 0) groups.push_back({"", {}});
        groups.back().eventName += (i % CARDS_PER_EVENT ? " / " : "") + names[i];
        groups.back().cards.push_back(&thumbnails[i]);
    }
    WriteSheet(groups, file);
}

void Run(const Arguments& arguments) {
    const CardGen::CardSet cards = CardGen::CardDescriptionParser::Read(arguments.cards);
    if (!arguments.librarySheet.empty()) WriteLibrarySheet(cards, arguments.librarySheet);
    const std::vector<Job> jobs = ComposeAll(cards, CardGen::EventNames::Read(arguments.calendar));
    std::vector<AtlasGen::RgbaImage> thumbnails(jobs.size());
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                const AtlasGen::RgbaImage image = AtlasGen::SpriteRenderer::Render(jobs[i].drawing);
                CardGen::JpegWriter::Write(image, arguments.output / CardFileName(jobs[i].eventName, jobs[i].card),
                                           cards.jpegQuality);
                if (!arguments.contactSheet.empty() && jobs[i].card != BANNER)
                    thumbnails[i] = CardGen::CardContactSheet::Thumbnail(image, THUMBNAIL);
            } catch (const std::exception& error) {
                const std::lock_guard lock(failureLock);
                if (failure.empty()) failure = error.what();
            }
        }
    };
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) threads.emplace_back(work);
    for (std::thread& thread : threads) thread.join();
    if (!failure.empty()) throw std::runtime_error(failure);
    RemoveStaleCards(arguments.output, jobs);

    if (!arguments.contactSheet.empty()) {
        std::vector<CardGen::CardContactSheet::EventCards> events;
        for (size_t i = 0; i < jobs.size(); ++i) {
            if (jobs[i].card == BANNER) continue;
            if (jobs[i].card == 0) events.push_back({jobs[i].eventName, {}});
            events.back().cards.push_back(&thumbnails[i]);
        }
        WriteSheet(events, arguments.contactSheet);
    }
    const size_t eventCount = jobs.size() / (CARDS_PER_EVENT + 1);
    if (!arguments.stamp.empty())
        std::ofstream(arguments.stamp, std::ios::trunc) << eventCount * CARDS_PER_EVENT << " cards\n";
    std::cout << "cardgen: " << eventCount * CARDS_PER_EVENT << " cards and " << eventCount << " banners of "
              << eventCount << " events\n";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Run(ParseArguments(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "cardgen: " << error.what() << "\n";
        return 1;
    }
}

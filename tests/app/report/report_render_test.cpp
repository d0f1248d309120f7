// The report page as a browser shows it: headless Chromium takes a screenshot
// of the page of a played level, and the picture must hold the drawn map.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <fmt/core.h>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

#include "app/report/report_page.h"
#include "app/report/timeline_reader.h"
#include "content/content_loader.h"
#include "preferences/temp_folder.h"
#include "support/played_timeline.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 1850;

// DRIVE_GAME_CHROMIUM, else the first of Debian's headless shell or full
// browser found on PATH.
std::optional<std::filesystem::path> findChromium() {
    if (const char* chosen = std::getenv("DRIVE_GAME_CHROMIUM"); chosen && *chosen) return chosen;
    const char* path = std::getenv("PATH");
    for (const char* name : {"chromium-headless-shell", "chromium"}) {
        std::istringstream folders(path ? path : "");
        for (std::string folder; std::getline(folders, folder, ':');) {
            const std::filesystem::path candidate = std::filesystem::path(folder) / name;
            if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
        }
    }
    return std::nullopt;
}

// Flags for a closed network and a throw-away profile. Chromium refuses to
// start as root with its sandbox on, so only then is it switched off.
std::string screenshotCommand(const std::filesystem::path& chromium,
                              const engine::testing::TempFolder& folder) {
    return fmt::format(
        "timeout 120 '{}' --headless {}--disable-gpu --disable-quic --no-first-run "
        "--disable-background-networking --disable-component-update --disable-sync "
        "--hide-scrollbars --user-data-dir='{}' --window-size={},{} --screenshot='{}' "
        "'file://{}' > '{}' 2>&1",
        chromium.string(), geteuid() == 0 ? "--no-sandbox " : "", (folder / "profile").string(),
        kWidth, kHeight, (folder / "shot.png").string(), (folder / "report.html").string(),
        (folder / "chromium.log").string());
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<png_byte> rgb;
};

std::optional<Picture> readPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        return std::nullopt;
    }
    return picture;
}

TEST(ReportRender, HeadlessChromiumShowsTheMapAndPlots) {
    const std::optional<std::filesystem::path> chromium = findChromium();
    if (!chromium) {
        GTEST_SKIP() << "headless Chromium is not installed (scripts/install-deps installs "
                        "chromium-headless-shell; DRIVE_GAME_CHROMIUM names another): the "
                        "report page was not rendered";
    }
    const engine::testing::TempFolder folder;
    const auto timeline = testing_support::playTimeline(folder / "run", 4);
    const content::GameContent content = content::loadGameContent(content::contentFolder());
    engine::testing::writeBytes(
        folder / "report.html",
        report::reportPage(testing_support::readBack(timeline), content, "timeline.jsonl"));

    ASSERT_EQ(std::system(screenshotCommand(*chromium, folder).c_str()), 0)
        << engine::testing::readBytes(folder / "chromium.log");
    const std::optional<Picture> shot = readPng(folder / "shot.png");
    ASSERT_TRUE(shot) << "no readable screenshot";
    EXPECT_EQ(shot->width, kWidth);
    EXPECT_EQ(shot->height, kHeight);

    // Not blank: many colours, no one colour over most of the page, and the
    // lake's flat blue from the map's own style.
    std::map<std::uint32_t, int> colours;
    for (std::size_t i = 0; i + 2 < shot->rgb.size(); i += 3) {
        ++colours[shot->rgb[i] << 16 | shot->rgb[i + 1] << 8 | shot->rgb[i + 2]];
    }
    int commonest = 0;
    for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
    const int pixels = shot->width * shot->height;
    EXPECT_GT(colours.size(), 200u);
    EXPECT_LT(commonest, pixels * 6 / 10);
    EXPECT_GT(colours[0x7db4e0], 1000) << "the lake is not on the screenshot";
}

}  // namespace

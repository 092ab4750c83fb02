// The figures in the help documents: every <figure> shows one picture of help/figures, at the
// size it was drawn at, with the same drawing at twice the pixels for screens that have them,
// alternative text and a caption. The four documents show the same figures in the same order,
// each a language's own drawing where there is one, and every file in help/figures is shown.
#include "helpdocument.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kHelp = ZOOMLENS_HELP_DIR;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The width and height a PNG file's header gives, or (0, 0).
std::pair<int, int> PngSize(const fs::path& path) {
    const std::string bytes = Read(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return static_cast<int>(value);
    };
    return {number(16), number(20)};
}

// The value of `name`="..." in a tag (after a space or a line break), or "" when it has none.
std::string Attribute(const std::string& tag, const std::string& name) {
    const std::string open = name + "=\"";
    for (std::size_t at = tag.find(open); at != std::string::npos; at = tag.find(open, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1])))
            continue;
        const std::size_t value = at + open.size();
        return tag.substr(value, tag.find('"', value) - value);
    }
    return "";
}

struct Figure {
    std::string src, srcset, alt, caption;
    int width = 0, height = 0;
};

std::vector<Figure> Figures(const std::string& document) {
    std::vector<Figure> figures;
    for (std::size_t at = document.find("<figure>"); at != std::string::npos;
         at = document.find("<figure>", at + 1)) {
        const std::size_t end = document.find("</figure>", at);
        const std::string html = document.substr(at, end - at);
        const std::size_t img = html.find("<img ");
        if (end == std::string::npos || img == std::string::npos ||
            html.find("<img ", img + 1) != std::string::npos) {
            ADD_FAILURE() << "a figure without one picture: " << html.substr(0, 200);
            continue;
        }
        const std::string tag = html.substr(img, html.find('>', img) - img);
        const std::size_t caption = html.find("<figcaption>");
        Figure f{Attribute(tag, "src"), Attribute(tag, "srcset"), Attribute(tag, "alt"),
                 caption == std::string::npos
                     ? ""
                     : PlainText(html.substr(caption, html.find("</figcaption>") - caption))};
        f.width = std::atoi(Attribute(tag, "width").c_str());
        f.height = std::atoi(Attribute(tag, "height").c_str());
        figures.push_back(f);
    }
    return figures;
}

// "figures/de/name.png" -> "name".
std::string NameOf(const std::string& src) {
    const fs::path path(src);
    return path.stem().string();
}

std::string TwiceThePixels(const std::string& src) {
    return src.substr(0, src.size() - 4) + "@2x.png";
}

const std::pair<const char*, const char*> kDocuments[] = {
    {"en", "quolt.hlp"}, {"de", "de/quolt.hlp"}, {"fr", "fr/quolt.hlp"}, {"es", "es/quolt.hlp"}};

TEST(HelpDocumentFigures, EachShowsAFileAtItsSizeWithItsTwiceThePixelsAltTextAndCaption) {
    std::set<std::string> shown;
    std::vector<std::string> englishOrder;
    std::map<std::string, Figure> english;
    for (const auto& [language, file] : kDocuments) {
        SCOPED_TRACE(file);
        const std::vector<Figure> figures = Figures(Read(kHelp / file));
        EXPECT_GE(figures.size(), 7u);
        std::vector<std::string> order;
        for (const Figure& f : figures) {
            SCOPED_TRACE(f.src);
            const std::string name = NameOf(f.src);
            order.push_back(name);
            // The language's own drawing where there is one, else the one for all languages.
            const std::string own = std::string("figures/") + language + "/" + name + ".png";
            const bool hasOwn = std::string(language) != "en" && fs::exists(kHelp / own);
            EXPECT_EQ(f.src, hasOwn ? own : "figures/" + name + ".png");
            ASSERT_TRUE(fs::exists(kHelp / f.src));
            EXPECT_EQ(PngSize(kHelp / f.src), std::make_pair(f.width, f.height));
            EXPECT_EQ(f.srcset, TwiceThePixels(f.src) + " 2x");
            EXPECT_EQ(PngSize(kHelp / TwiceThePixels(f.src)),
                      std::make_pair(2 * f.width, 2 * f.height));
            EXPECT_GE(f.alt.size(), 40u) << "alternative text that describes the picture";
            EXPECT_GE(f.caption.size(), 40u);
            if (std::string(language) == "en") {
                english[name] = f;
            } else if (english.count(name)) {
                EXPECT_NE(f.alt, english[name].alt) << "alternative text not translated";
                EXPECT_NE(f.caption, english[name].caption) << "caption not translated";
            }
            shown.insert(f.src);
            shown.insert(TwiceThePixels(f.src));
        }
        if (std::string(language) == "en")
            englishOrder = order;
        else
            EXPECT_EQ(order, englishOrder) << "the same figures in the same order";
    }
    for (const auto& entry : fs::recursive_directory_iterator(kHelp / "figures")) {
        if (!entry.is_regular_file())
            continue;
        const std::string file = fs::relative(entry.path(), kHelp).generic_string();
        EXPECT_TRUE(shown.count(file)) << file << " is shown by no help document";
    }
}

} // namespace

#pragma once

#include <vector>

#include "app/report/run_track.h"
#include "app/report/session_record.h"
#include "app/report/svg_canvas.h"
#include "content/game_content.h"

namespace report {

inline constexpr double kMapPixels = 860.0;  // the map's side on the page

// The square of ground the map shows, metres.
struct MapArea {
    WorldPoint centre;
    double side = 0;
};

// Metres on the ground to pixels on the page, north up and east right.
class Projection {
  public:
    explicit Projection(MapArea area) : area_(area), scale_(kMapPixels / area.side) {}

    PagePoint operator()(WorldPoint at) const {
        return {kMapPixels / 2 + (at.x - area_.centre.x) * scale_,
                kMapPixels / 2 - (at.z - area_.centre.z) * scale_};
    }
    PagePoint operator()(const engine::Vector3& at) const {
        return (*this)(WorldPoint{at.x, at.z});
    }
    double length(double metres) const { return metres * scale_; }
    std::vector<PagePoint> operator()(const std::vector<WorldPoint>& track) const;

  private:
    MapArea area_;
    double scale_;
};

// The square around everything the map draws (town, level, path) plus a
// border, inside the ground. `level` is null in free mode.
MapArea mapArea(const content::TownData& town, const content::LevelData* level,
                const SessionRecord& session);

}  // namespace report

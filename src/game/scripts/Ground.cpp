/*
 * Lays out, scrolls and blanks one fixed set of sprites that make up the floor and the paths along
 * the lanes. attachGround puts them in a layer, layGround gives them pictures and positions from
 * the public fields, and scrollGround then shifts the floor tiles while the path tiles stay put.
 * layGround places the grid as unscrolled but leaves movePosOffsetX alone, so clearGround, which
 * zeroes it, belongs between two layouts of a scrolled floor.
 */
#include "game/scripts/Ground.h"

#include "game/PixelArt.h"
#include "game/components/logic/Tunables.h"
#include "platform/Reversed.h"

namespace pelvorn {

namespace {

constexpr int CENTER_COLUMN = Ground::COLUMNS / 2;
constexpr int CENTER_ROW = Ground::ROWS / 2;

} // namespace

void Ground::attachGround(SceneNode& layer) {
    for (SceneSprite& tile : baseTiles_) {
        layer.addChild(tile);
    }
    for (SceneSprite& tile : pathTiles_) {
        layer.addChild(tile);
    }
}

void Ground::layGround(const Tunables& lanes) {
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            SceneSprite& tile = baseTiles_[row * COLUMNS + column];
            const std::string* textureId = patternAt(row, column);
            showPixelArt(tile, textureId ? *textureId : tile.textureId());
            tile.setPosition(columnX(column), rowY(row));
        }
    }
    // From last to first, so where two entries name the same tile, the earlier one in the list
    // decides.
    for (const TileOverride& entry : Reversed{std::span(tileOverrides)}) {
        applyOverride(entry);
    }

    const std::array laneHeights{lanes.enemy_path3_z, lanes.enemy_path2_z, lanes.enemy_path1_z};
    for (int lane = 0; lane < LANES; ++lane) {
        for (int column = 0; column < COLUMNS; ++column) {
            SceneSprite& tile = pathTiles_[lane * COLUMNS + column];
            showPixelArt(tile, pathTileName);
            tile.setPosition(columnX(column), laneHeights[lane] - baseTilePivotY);
        }
    }
}

void Ground::scrollGround() {
    // Row stripes look the same one column on, the other two patterns only after two: with a width
    // of 126 the period is 252 for those and 126 otherwise.
    const bool alternates =
        !baseTile2Name.empty() && (baseTile2Mode == CHECKERBOARD || baseTile2Mode == COLUMN_STRIPES);
    const double period = alternates ? 2 * baseTileWidth : baseTileWidth;

    movePosOffsetX += moveSpeed;
    double jump = 0;
    // A jump by one whole period lands the pattern on itself. At speed 5 and period 126, an offset
    // of 125 becomes 130, then 4, and the tiles move by -121.
    if (moveSpeed > 0 && movePosOffsetX > period) {
        jump = -period;
    } else if (moveSpeed < 0 && movePosOffsetX < -period) {
        jump = period;
    }
    movePosOffsetX += jump;
    for (SceneSprite& tile : baseTiles_) {
        tile.x += moveSpeed + jump;
    }
}

void Ground::clearGround() {
    for (SceneSprite& tile : baseTiles_) {
        tile.visible = false;
    }
    for (SceneSprite& tile : pathTiles_) {
        tile.visible = false;
    }
    tileOverrides.clear();
    baseTileName = baseTile2Name = pathTileName = "";
    baseTile2Mode = CHECKERBOARD;
    moveSpeed = movePosOffsetX = 0;
}

/// Null for an unknown pattern, which leaves each tile as it was.
const std::string* Ground::patternAt(int row, int column) const {
    if (baseTile2Name.empty()) {
        return &baseTileName;
    }
    const auto secondIf = [this](bool isSecond) { return isSecond ? &baseTile2Name : &baseTileName; };
    switch (baseTile2Mode) {
    case CHECKERBOARD:
        return secondIf((row + column) % 2 == 1);
    case COLUMN_STRIPES:
        return secondIf(column % 2 == 0);
    case ROW_STRIPES:
        return secondIf(row % 2 == 0);
    default:
        return nullptr;
    }
}

// With the default width and pivot, column 5 stands at 3 and column 0 at -627.
double Ground::columnX(int column) const {
    return column * baseTileWidth - baseTilePivotX - CENTER_COLUMN * baseTileWidth;
}

double Ground::rowY(int row) const {
    return row * baseTileHeight - baseTilePivotY - CENTER_ROW * baseTileHeight;
}

// Entry column 0, row 0 is grid column 5, row 3, hence index 38. Columns -5 to 5 and rows -3 to 3
// lie on the grid. The entry's pivot is taken off on top of the base pivot.
void Ground::applyOverride(const TileOverride& entry) {
    const int column = entry.column + CENTER_COLUMN;
    const int row = entry.row + CENTER_ROW;
    SceneSprite& tile = baseTiles_.at(row * COLUMNS + column);
    showPixelArt(tile, entry.textureId);
    tile.setPosition(columnX(column) - entry.pivotX, rowY(row) - entry.pivotY);
}

} // namespace pelvorn

#pragma once

namespace pelvorn {

/// What world scripts may tune. Times are in seconds, speeds in units per update. A picture is drawn at minus its
/// pivot.
struct Tunables {
    /// Where the hero stands, and so where an enemy has reached him.
    double player_x = 315;
    double player_move_speed = 10;
    /// Shots per second.
    double player_fire_speed = 10;
    double player_skin_pivot_x = 0;
    double player_skin_pivot_y = 24;
    double player_flashR_pivot_x = 29;
    double player_flashR_pivot_y = 24;
    double player_flashL_pivot_x = 29;
    double player_flashL_pivot_y = 8;
    double player_bulletR_pivot_x = 29;
    double player_bulletR_pivot_y = 24;
    double player_bulletL_pivot_x = 29;
    double player_bulletL_pivot_y = 8;
    bool player_ignoreFireAnimation = false;
    bool player_ignoreMoveAnimation = false;

    double enemy_create_time = 1;
    double enemy_create_time_rand = -0.2;
    /// Heat gained per update, and the most there can be.
    double enemy_create_time_decrease_speed = 0.002;
    double enemy_create_time_decrease_max = 0.5;
    /// Heat that a kill takes off, with an empty and with a full heat bar.
    double enemy_create_time_player_reset_min = 0.05;
    double enemy_create_time_player_reset_max = 0.15;
    double enemy_x = -315;
    double enemy_move_speed = 8;
    double enemy_move_speed_rand = 2;
    /// Speed added per unit of heat.
    double enemy_move_speed_increase_mul = 4;
    double enemy_pivot_x = 0;
    double enemy_pivot_y = 22;

    double pig_pivot_x = -10;
    double pig_pivot_y = 58;
    /// Where a coin flies off, from the enemy that pays it.
    double pig_coin_x = -20;
    double pig_coin_y = -32;

    /// The lanes' heights, top to bottom.
    double enemy_path1_z = 0;
    double enemy_path2_z = 0;
    double enemy_path3_z = 0;
};

} // namespace pelvorn

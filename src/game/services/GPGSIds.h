// The games service's identifiers of the entries the game knows: twelve
// achievements and one leaderboard. They are issued by the games console and
// set when the build is configured.
#pragma once

#include <array>
#include <string>

class GPGSIds {
public:
    static const std::string achievement_toca_el_primer_boton;
    static const std::string achievement_completa_el_nivel_1;
    static const std::string achievement_completa_el_nivel_2;
    static const std::string achievement_completa_el_nivel_3;
    static const std::string achievement_completa_el_nivel_4;
    static const std::string achievement_completa_el_nivel_5;
    static const std::string achievement_completa_el_nivel_6;
    static const std::string achievement_completa_el_nivel_7;
    static const std::string achievement_completa_el_nivel_8;
    static const std::string achievement_completa_el_nivel_9;
    static const std::string achievement_completa_el_nivel_10;
    static const std::string achievement_te_caiste;
    static const std::string leaderboard_main;

    // The twelve achievements in the console's order.
    static std::array<const std::string*, 12> achievements();
};

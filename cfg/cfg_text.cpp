/*
 * Builds the game's whole configuration file from a scheme's texts and fixes the order in which
 * its 192 page values appear. kRows holds one entry per value, in file order: the fixed text
 * before the value's key, the page and field that name the key, and the spacing between key and
 * value. BuildCfgText writes each row's piece, key, spacing and value in turn and closes with
 * kTail. The keys are made from the page table once, on first use, and CfgSlots hands the same
 * order to the reader, so writing and reading agree on where each value sits. TextFormatOf and
 * TemplateMaxItems pull a page's text format and the maxItems count out of the fixed text.
 */
#include "cfg/cfg_text.h"

#include <array>
#include <charconv>

namespace tw {
namespace {

using F = StyleField;

// Everything before the first value: the game's other sections and the opening
// of [FloatingText], lines 1 to 108, the last one left open for the base font name.
constexpr std::string_view kPreamble =
    "[NetConfig]\r\n"
    "enetprofile=0\r\n"
    "netlogging=1\r\n"
    "chatlogging=1\r\n"
    "localaddr =127.0.0.1\r\n"
    ";NumClients is read only by a server, to know how many clients to expect\r\n"
    "NumClients = 1\r\n"
    ";TeamID 100 puts the player on one side, TeamID 200 on the other\r\n"
    "TeamID = 100\r\n"
    ";Without a Skin line each side gets its default skin\r\n"
    "Skin= Minotaur\r\n"
    "CheatsDisabled = 0\r\n"
    "batchPackets=1\r\n"
    "UserName=defaultname\r\n"
    "\r\n"
    "[Vision]\r\n"
    "PerceptionBubbleRadius = 1350\r\n"
    "\r\n"
    "\t\r\n"
    "\r\n"
    "\r\n"
    "[Fonts]\r\n"
    "Font.Label = Arial 14 1 0\r\n"
    "Font.Text = Arial 9 1 0\r\n"
    "Font.Large = Arial 12 1 0\r\n"
    "Font.Editor = Verdana 10 1 0\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "[FriendlyNametag]\r\n"
    "FontSize = 9\r\n"
    "FontName = Arial\r\n"
    ";FontName = Franklin Gothic Demi Cond\r\n"
    "OutlineSize = 1\r\n"
    "Bold = 1\r\n"
    "Italic = 00\r\n"
    "Glow = 2\r\n"
    "OutlineColor = 0 0 0\r\n"
    ";FillPattern = Data/Images/UI/FontBackgrounds/HorizontalWhiteGradient.dds\r\n"
    "Color = 255 255 255\r\n"
    "GlowColor = 0 45 0\r\n"
    "\r\n"
    "\r\n"
    "[EnemyNametag]\r\n"
    "FontSize = 9\r\n"
    "FontName = Arial\r\n"
    ";FontName = Franklin Gothic Demi Cond\r\n"
    "OutlineSize = 1\r\n"
    "Bold = 1\r\n"
    "Italic = 0\r\n"
    "Glow = 2\r\n"
    "OutlineColor = 0 0 0 \r\n"
    ";FillPattern = Data/Images/UI/FontBackgrounds/HorizontalWhiteGradient.dds\r\n"
    "Color = 255 255 255\r\n"
    "GlowColor = 45 0 0\r\n"
    "\r\n"
    "[PlayerNametag]\r\n"
    "FontSize = 9\r\n"
    "FontName = Arial\r\n"
    ";FontName = Franklin Gothic Demi Cond\r\n"
    "OutlineSize = 1\r\n"
    "Bold = 1\r\n"
    "Italic = 0\r\n"
    "Glow = 2\r\n"
    "OutlineColor = 0 0 0\r\n"
    ";FillPattern = Data/Images/UI/FontBackgrounds/HorizontalWhiteGradient.dds\r\n"
    "Color = 255 255 185\r\n"
    "GlowColor = 0 0 0\r\n"
    "\r\n"
    "[Emotes]\r\n"
    "Dance = 1\r\n"
    "Taunt = 0\r\n"
    "Laugh = 0\r\n"
    "Joke = 0\r\n"
    "\r\n"
    "[Disconnect]\r\n"
    "MinPercentTimeForValidOnWin = .12                 ;On a win, the share of the game a player must spend disconnected for it to count as leaving\r\n"
    "MinPercentTimeForValidOnFail = .10               ;The same share on a loss\r\n"
    "MinTimeForValidOnWinAtEndOfGame = 300             ;On a win, seconds disconnected at the end of the game after which it no longer counts as leaving\r\n"
    "MinTimeForValidOnFailAtEndOfGame = 240           ;The same time on a loss\r\n"
    "DisconnectThreshold = 300.0                       ;Seconds a disconnect message is held back from the enemy team; a negative value suppresses it\r\n"
    "\r\n"
    "[Inventory]\r\n"
    "ItemCallout = 1\t\t\t\t\t\t\t\t;Whether flagged items are called out on the client\r\n"
    "ItemCalloutThrottle = 5\t\t\t\t\t\t;Seconds between purchases of the same item that would trigger another big-purchase callout\r\n"
    "\r\n"
    "[MissileGravity]\r\n"
    "DefaultMissileGravity = 1500.000\r\n"
    "DirectFireRadius = 200.000\r\n"
    "IndirectFireRadius = 1000.000\r\n"
    "\r\n"
    "\r\n"
    "[ServerPerformanceTweaks]\r\n"
    ";A frame-rate figure here is one divided by a number of frames\r\n"
    "OverallServerFPSCap = .033 ;One divided by the number of frames; a change does not take effect while running\r\n"
    "PercentageOfMinionsProccessedPerFrame = .5 ;For example .5 updates each minion every second frame\r\n"
    "FPSMinonCapBeforeThrottle = .2 ;One divided by the number of frames\r\n"
    "PercentageOfHeroesProccessedPerFrame = .1 ;For example .1 updates each hero every tenth frame; this is planned to change\r\n"
    "FPSHeroCapBeforeThrottle = .2 ;One divided by the number of frames\r\n"
    "\r\n"
    "LevelProp_FPSCapBeforeThrottle=.5\r\n"
    "LevelProp_PercentageProccessedPerFrame=0.15\r\n"
    "LevelProp_MaxUnitsProcessedPerFrame=3\r\n"
    "\r\n"
    "\r\n"
    "[FloatingText]\r\n"
    "\r\n";

// Closes the base keys and opens the first event block.
constexpr std::string_view kTransition =
    "\r\n"
    "maxItems = 20\r\n"
    "\r\n"
    "\r\n"
    ";\r\n"
    ";\r\n"
    ";Font height, colour and formatting can be given for each of the event IDs below\r\n"
    ";The possible key names are:\r\n"
    ";   EventId_FontSize\r\n"
    ";   EventId_OutlineSize\r\n"
    ";   EventId_Color\r\n"
    ";   EventId_Text\r\n"
    ";   EventId_ShadowColor\r\n"
    ";   EventId_OutlineColor\r\n"
    ";   EventId_FillPattern\r\n"
    ";\r\n"
    ";   FLOATTEXT_Damage      = 0,\r\n";

// Ends the text; no line end after the last line.
constexpr std::string_view kTail =
    "\r\n\r\n[Turret]\r\nTurretUpdateRate = .125\r\n\r\n[Hacks]\r\nChatTrottlerLimit = 11\r\nChatThrottlerCheckDurationSeconds = 0.5f \r\nChatThrottlerCooldownTimeSeconds = 1.0f";

// Each row is a fixed piece, the key of one page value (from the page table), the
// piece between key and value, and the value. Spacing is written exactly as the
// game's own file has it.
struct Row {
    // Fixed text written before the key. It usually starts with the line end that closes the
    // previous value's line. It may also carry whole lines that are not page values, such as the
    // game's _Text and _FillPattern lines, comment lines and each block's FLOATTEXT heading. Row
    // 1's piece is the whole preamble.
    std::string_view piece;
    // The page, 1 to 21, whose key and value the row writes. Together with field it selects the
    // key through KeyOf and the value through SchemeTexts::Get.
    int page;
    // Which of the page's values the row holds. Not every page has a row for every field: page 5
    // has no Italic row, ScrollSpeed appears only on page 1, and Decay only on pages 1, 2, 3, 12
    // and 21.
    StyleField field;
    // Written between key and value exactly as given. It ranges over "=", " =", " = ", "    = "
    // and " =  ", and any blank it ends with goes right before the value.
    std::string_view gap;
};

// One row per value, 192 in all, in file order. CfgSlots takes its order from this array, so
// moving a row moves both where the value is written and which found value the reader pairs with
// it. A piece that begins with a space, as in row 70, leaves that blank after the previous value
// on its line; here it follows page 8's Color value.
constexpr std::array<Row, kCfgValueCount> kRows = {{
    {kPreamble, 1, F::FontName, " = "},                                               // row 1
    {"\r\n", 1, F::Bold, " = "},                                                      // row 2
    {"\r\n", 1, F::Italic, " = "},                                                    // row 3
    {"\r\n", 1, F::FontSize, " = "},                                                  // row 4
    {"\r\n", 1, F::Outline, " = "},                                                   // row 5
    {"\r\n", 1, F::Color, " = "},                                                     // row 6
    {"\r\n", 1, F::OutlineColor, " ="},                                               // row 7
    {"\r\nBaseFontFillPattern =\r\n\r\nintervalInPix = -1\r\n", 1, F::Decay, " = "},  // row 8
    {"\r\n", 1, F::ScrollSpeed, " = "},                                               // row 9
    {kTransition, 2, F::FontName, " ="},                                              // row 10
    {"\r\n", 2, F::Bold, " = "},                                                      // row 11
    {"\r\n", 2, F::Italic, " = "},                                                    // row 12
    {"\r\n", 2, F::FontSize, " = "},                                                  // row 13
    {"\r\nDamage_Text     = \"-%d\"\r\n", 2, F::Color, "    = "},                     // row 14
    {"\r\n", 2, F::ShadowColor, " = "},                                               // row 15
    {"\r\n", 2, F::Outline, " = "},                                                   // row 16
    {"\r\n", 2, F::OutlineColor, " = "},                                              // row 17
    {"\r\nDamage_FillPattern = None\r\n", 2, F::Priority, "="},                       // row 18
    {"\r\n", 2, F::Decay, "="},                                                       // row 19
    {"\r\n\r\n;   FLOATTEXT_Heal        = 1,\r\n", 3, F::FontName, " = "},            // row 20
    {"\r\n", 3, F::Bold, " = "},                                                      // row 21
    {"\r\n", 3, F::Italic, " = "},                                                    // row 22
    {"\r\n", 3, F::FontSize, " = "},                                                  // row 23
    {"\r\n", 3, F::Color, "    = "},                                                  // row 24
    {"\r\nHeal_Text     = \"+%d\"\r\n", 3, F::ShadowColor, " = "},                    // row 25
    {"\r\n", 3, F::Outline, " = "},                                                   // row 26
    {"\r\n", 3, F::OutlineColor, " = "},                                              // row 27
    {"\r\nHeal_FillPattern = None \r\n", 3, F::Priority, "="},                        // row 28
    {"\r\n", 3, F::Decay, "="},                                                       // row 29
    {"\r\n\r\n;   FLOATTEXT_ManaHeal    = 2,\r\n", 4, F::FontName, " = "},            // row 30
    {"\r\n", 4, F::Bold, " = "},                                                      // row 31
    {"\r\n", 4, F::Italic, " = "},                                                    // row 32
    {"\r\n", 4, F::FontSize, " = "},                                                  // row 33
    {"\r\n", 4, F::Color, "    = "},                                                  // row 34
    {"\r\nManaHeal_Text     = \"+%d\"\r\n", 4, F::ShadowColor, " ="},                 // row 35
    {"\r\n", 4, F::Outline, " = "},                                                   // row 36
    {"\r\n", 4, F::OutlineColor, " = "},                                              // row 37
    {"\r\nManaHeal_FillPattern = None\r\n", 4, F::Priority, "="},                     // row 38
    {"\r\n\r\n;   FLOATTEXT_ManaDamage  = 3,\r\n", 5, F::FontName, " = "},            // row 39
    {"\r\n", 5, F::Bold, " = "},                                                      // row 40
    {"\r\n", 5, F::FontSize, " = "},                                                  // row 41
    {"\r\n", 5, F::Color, "    = "},                                                  // row 42
    {"\r\nManaDamage_Text     = \"-%d\"\r\n", 5, F::ShadowColor, " = "},              // row 43
    {"\r\n", 5, F::Outline, " = "},                                                   // row 44
    {"\r\n", 5, F::OutlineColor, " = "},                                              // row 45
    {"\r\nManaDamage_FillPattern =  None\r\n", 5, F::Priority, "="},                  // row 46
    {"\r\n\r\n;   FLOATTEXT_Dodge       = 4,\r\n", 6, F::FontName, " = "},            // row 47
    {"\r\n", 6, F::Bold, " = "},                                                      // row 48
    {"\r\n", 6, F::Italic, " = "},                                                    // row 49
    {"\r\n", 6, F::FontSize, " = "},                                                  // row 50
    {"\r\n", 6, F::Color, "    = "},                                                  // row 51
    {"\r\nDodge_Text     = \"-%d\"\r\n", 6, F::ShadowColor, " = "},                   // row 52
    {"\r\n", 6, F::Outline, " = "},                                                   // row 53
    {"\r\n", 6, F::OutlineColor, " = "},                                              // row 54
    {"\r\nDodge_FillPattern =  None\r\n", 6, F::Priority, " = "},                     // row 55
    {"\r\n\r\n;   FLOATTEXT_Critical    = 5,\r\n", 7, F::FontName, " = "},            // row 56
    {"\r\n", 7, F::Bold, " = "},                                                      // row 57
    {"\r\n", 7, F::Italic, " = "},                                                    // row 58
    {"\r\n", 7, F::FontSize, " = "},                                                  // row 59
    {"\r\n", 7, F::Color, "    = "},                                                  // row 60
    {"\r\nCritical_Text \t   = \"%d\"\r\n", 7, F::ShadowColor, " = "},                // row 61
    {"\r\n", 7, F::Outline, " = "},                                                   // row 62
    {"\r\n", 7, F::OutlineColor, " = "},                                              // row 63
    {"\r\nCritical_FillPattern =  None\r\n", 7, F::Priority, " = "},                  // row 64
    {"\r\n\r\n;   FLOATTEXT_GoldKill    = 6,\r\n", 8, F::FontName, " = "},            // row 65
    {"\r\n", 8, F::Bold, " = "},                                                      // row 66
    {"\r\n", 8, F::Italic, " = "},                                                    // row 67
    {"\r\n", 8, F::FontSize, " = "},                                                  // row 68
    {"\r\n", 8, F::Color, "    = "},                                                  // row 69
    {" \r\nGoldKill_Text \t   = \"%d\"\r\n", 8, F::ShadowColor, " = "},               // row 70
    {"\r\n", 8, F::Outline, " = "},                                                   // row 71
    {"\r\n", 8, F::OutlineColor, " = "},                                              // row 72
    {"\r\nGoldKill_FillPattern = None\r\n", 8, F::Priority, " = "},                   // row 73
    {"\r\n\r\n;   FLOATTEXT_GoldOther   = 7,\r\n", 9, F::FontName, " = "},            // row 74
    {"\r\n", 9, F::Bold, " = "},                                                      // row 75
    {"\r\n", 9, F::Italic, " = "},                                                    // row 76
    {"\r\n", 9, F::FontSize, " = "},                                                  // row 77
    {"\r\n", 9, F::Color, "    = "},                                                  // row 78
    {"\r\nGoldOther_Text \t   = \"%d\"\r\n", 9, F::ShadowColor, " ="},                // row 79
    {"\r\n", 9, F::Outline, " = "},                                                   // row 80
    {"\r\n", 9, F::OutlineColor, " = "},                                              // row 81
    {"\r\nGoldOther_FillPattern = None\r\n", 9, F::Priority, " = "},                  // row 82
    {"\r\n\r\n;   FLOATTEXT_HealthLoss  = 8,\r\n", 10, F::FontName, " ="},            // row 83
    {"\r\n", 10, F::Bold, " = "},                                                     // row 84
    {"\r\n", 10, F::Italic, " = "},                                                   // row 85
    {"\r\n", 10, F::FontSize, " = "},                                                 // row 86
    {"\r\n", 10, F::Color, "    = "},                                                 // row 87
    {" \r\nHealthLoss_Text \t   = \"%d\"\r\n", 10, F::ShadowColor, " ="},             // row 88
    {"\r\n", 10, F::Outline, " ="},                                                   // row 89
    {"\r\n", 10, F::OutlineColor, " = "},                                             // row 90
    {"\r\nHealthLoss_FillPattern = None\r\n", 10, F::Priority, " = "},                // row 91
    {"\r\n\r\n;   FLOATTEXT_Special     = 9,\r\n", 11, F::FontName, " = "},           // row 92
    {"\r\n", 11, F::Bold, " = "},                                                     // row 93
    {"\r\n", 11, F::Italic, " = "},                                                   // row 94
    {"\r\n", 11, F::FontSize, " = "},                                                 // row 95
    {"\r\n", 11, F::Color, "    = "},                                                 // row 96
    {"\r\nSpecial_Text     = \"%s\"\r\n", 11, F::ShadowColor, " = "},                 // row 97
    {"\r\n", 11, F::Outline, " = "},                                                  // row 98
    {"\r\n", 11, F::OutlineColor, " = "},                                             // row 99
    {"\r\nSpecial_FillPattern = None\r\n", 11, F::Priority, " = "},                   // row 100
    {"\r\n\r\n;   FLOATTEXT_Experience  = 10,\r\n", 12, F::FontName, " = "},          // row 101
    {"\r\n", 12, F::Bold, " = "},                                                     // row 102
    {"\r\n", 12, F::Italic, " = "},                                                   // row 103
    {"\r\n", 12, F::FontSize, " = "},                                                 // row 104
    {"\r\n", 12, F::Color, "    = "},                                                 // row 105
    {"\r\nExperience_Text     = \"%s\"\r\n", 12, F::ShadowColor, " = "},              // row 106
    {"\r\n", 12, F::Outline, " = "},                                                  // row 107
    {"\r\n", 12, F::OutlineColor, " = "},                                             // row 108
    {"\r\nExperience_FillPattern = None\r\n", 12, F::Priority, " = "},                // row 109
    {"\r\n", 12, F::Decay, "="},                                                      // row 110
    {"\r\n\r\n;   FLOATTEXT_Gold    = 11,\r\n", 13, F::FontName, " = "},              // row 111
    {"\r\n", 13, F::Bold, " = "},                                                     // row 112
    {"\r\n", 13, F::Italic, " = "},                                                   // row 113
    {"\r\n", 13, F::FontSize, " = "},                                                 // row 114
    {"\r\n", 13, F::Color, "    = "},                                                 // row 115
    {" \r\nGold_Text \t   = \"%d\"\r\n", 13, F::ShadowColor, " = "},                  // row 116
    {"\r\n", 13, F::Outline, " = "},                                                  // row 117
    {"\r\n", 13, F::OutlineColor, " = "},                                             // row 118
    {"\r\nGold_FillPattern = None\r\n", 13, F::Priority, " = "},                      // row 119
    {"\r\n\r\n;   FLOATTEXT_Level    = 12,\r\n", 14, F::FontName, " = "},             // row 120
    {"\r\n", 14, F::Bold, " = "},                                                     // row 121
    {"\r\n", 14, F::Italic, " = "},                                                   // row 122
    {"\r\n", 14, F::FontSize, " = "},                                                 // row 123
    {"\r\n", 14, F::Color, "    = "},                                                 // row 124
    {"\r\nLevel_Text \t   = \"%d\"\r\n", 14, F::ShadowColor, " = "},                  // row 125
    {"\r\n", 14, F::Outline, " = "},                                                  // row 126
    {"\r\n", 14, F::OutlineColor, " = "},                                             // row 127
    {"\r\n", 14, F::Priority, "="},                                                   // row 128
    {"\r\nGlow = 0\r\nGlowColor = 255 255 0\r\n;Level_FillPattern = Data/Images/UI/FontBackgrounds/BlueGradient.tga\r\n\r\n;   FLOATTEXT_Invulnerable    = 13,\r\n",
     15, F::FontName, " = "},                                                       // row 129
    {"\r\n", 15, F::Bold, " = "},                                                   // row 130
    {"\r\n", 15, F::Italic, " = "},                                                 // row 131
    {"\r\n", 15, F::FontSize, " = "},                                               // row 132
    {"\r\n", 15, F::Color, "    = "},                                               // row 133
    {" \r\nInvulnerable_Text \t   = \"%d\"\r\n", 15, F::ShadowColor, " = "},        // row 134
    {"\r\n", 15, F::Outline, " = "},                                                // row 135
    {"\r\n", 15, F::OutlineColor, " = "},                                           // row 136
    {"\r\nInvulnerable_FillPattern = None\r\n", 15, F::Priority, " = "},            // row 137
    {"\r\n\r\n;   FLOATTEXT_SpellImmunue    = 14,\r\n", 16, F::FontName, " = "},    // row 138
    {"\r\n", 16, F::Bold, " = "},                                                   // row 139
    {"\r\n", 16, F::Italic, " = "},                                                 // row 140
    {"\r\n", 16, F::FontSize, " = "},                                               // row 141
    {"\r\n", 16, F::Color, "    = "},                                               // row 142
    {"\r\nSpellImmune_Text \t   = \"%d\"\r\n", 16, F::ShadowColor, " = "},          // row 143
    {"\r\n", 16, F::Outline, " = "},                                                // row 144
    {"\r\n", 16, F::OutlineColor, " = "},                                           // row 145
    {"\r\nSpellImmune_FillPattern = None\r\n", 16, F::Priority, " = "},             // row 146
    {"\r\n\r\n;   FLOATTEXT_PhysicalImmune    = 15,\r\n", 17, F::FontName, " = "},  // row 147
    {"\r\n", 17, F::Bold, " = "},                                                   // row 148
    {"\r\n", 17, F::Italic, " = "},                                                 // row 149
    {"\r\n", 17, F::FontSize, " = "},                                               // row 150
    {"\r\n", 17, F::Color, "    = "},                                               // row 151
    {" \r\nPhysicalImmune_Text \t   = \"%d\"\r\n", 17, F::ShadowColor, " = "},      // row 152
    {"\r\n", 17, F::Outline, " = "},                                                // row 153
    {"\r\n", 17, F::OutlineColor, " = "},                                           // row 154
    {"\r\nPhysicalImmune_FillPattern = None\r\n", 17, F::Priority, " = "},          // row 155
    {"\r\n\r\n;   FLOATTEXT_QuestReceived    = 22,\r\n", 18, F::FontName, " = "},   // row 156
    {"\r\n", 18, F::Bold, " = "},                                                   // row 157
    {"\r\n", 18, F::Italic, " = "},                                                 // row 158
    {"\r\n", 18, F::FontSize, " = "},                                               // row 159
    {"\r\n", 18, F::Color, "    = "},                                               // row 160
    {" \r\nQuestReceived_Text \t   = \"%d\"\r\n", 18, F::ShadowColor, " = "},       // row 161
    {"\r\n", 18, F::Outline, " = "},                                                // row 162
    {"\r\n", 18, F::OutlineColor, " = "},                                           // row 163
    {"\r\nQuestReceived_FillPattern = None\r\n", 18, F::Priority, "="},             // row 164
    {"\r\n\r\n;   FLOATTEXT_QuestComplete    = 23,\r\n", 19, F::FontName, " = "},   // row 165
    {"\r\n", 19, F::Bold, " = "},                                                   // row 166
    {"\r\n", 19, F::Italic, " = "},                                                 // row 167
    {"\r\n", 19, F::FontSize, " = "},                                               // row 168
    {"\r\n", 19, F::Color, "    = "},                                               // row 169
    {" \r\nQuestComplete_Text \t   = \"%d\"\r\n", 19, F::ShadowColor, " = "},       // row 170
    {"\r\n", 19, F::Outline, " = "},                                                // row 171
    {"\r\n", 19, F::OutlineColor, " = "},                                           // row 172
    {"\r\nQuestComplete_FillPattern = None\r\n", 19, F::Priority, "="},             // row 173
    {"\r\n\r\n;   FLOATTEXT_Disable    = 28,\r\n", 20, F::FontName, " = "},         // row 174
    {"\r\n", 20, F::Bold, " = "},                                                   // row 175
    {"\r\n", 20, F::Italic, " = "},                                                 // row 176
    {"\r\n", 20, F::FontSize, " = "},                                               // row 177
    {"\r\n", 20, F::Color, "    = "},                                               // row 178
    {"\r\nDisable_Text         = \"%d\"\r\n", 20, F::ShadowColor, " = "},           // row 179
    {"\r\n", 20, F::Outline, " = "},                                                // row 180
    {"\r\n", 20, F::OutlineColor, " =  "},                                          // row 181
    {"\r\nDisable_FillPattern = None\r\n", 20, F::Priority, "="},                   // row 182
    {"\r\n\r\n;   FLOATTEXT_Score    = 24\r\n", 21, F::FontName, " = "},            // row 183
    {"\r\n", 21, F::Bold, " = "},                                                   // row 184
    {"\r\n", 21, F::Italic, " = "},                                                 // row 185
    {"\r\n", 21, F::FontSize, " = "},                                               // row 186
    {"\r\n", 21, F::Color, "    = "},                                               // row 187
    {" \r\nScore_Text \t   = \"%d\"\r\n", 21, F::ShadowColor, " = "},               // row 188
    {"\r\n", 21, F::Outline, " = "},                                                // row 189
    {"\r\n", 21, F::OutlineColor, " = "},                                           // row 190
    {"\r\nScore_FillPattern = None\r\n", 21, F::Priority, "="},                     // row 191
    {"\r\n", 21, F::Decay, "="},                                                    // row 192
}};

// The rows' keys and slots, derived once from the page table.
struct Slots {
    // The keys built from the page table, owned here; keys[i] belongs to kRows[i].
    std::array<std::string, kCfgValueCount> keys;
    // Each slot is kRows[i]'s page and field with keys[i] as its key; CfgSlots exposes this array.
    std::array<CfgSlot, kCfgValueCount> slots;
    // The constructor runs inside TheSlots' static initialisation, so no caller sees keys or slots
    // half filled.
    Slots() {
        // Runs 192 KeyOf calls in all, once per program.
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            keys[i] = KeyOf(kRows[i].page, kRows[i].field);
            // keys[i] is assigned on the line above, so the slot is built from the finished key
            // and not from an empty string.
            slots[i] = {kRows[i].page, kRows[i].field, keys[i]};
        }
    }
};

// The function-local static is built on the first call. C++ guarantees one initialisation even
// when threads call at once. It is never moved, so keys and slots keep their places for the rest
// of the program.
const Slots& TheSlots() {
    static const Slots slots;
    // Callers share this one object; the 192 keys are never copied.
    return slots;
}

}  // namespace

// The span views the static array, so it stays valid after the call; its order is kRows' order.
std::span<const CfgSlot> CfgSlots() { return TheSlots().slots; }

// Returns the quoted format in a page's _Text line, found inside the fixed pieces. For example, if
// page 2's prefix is Damage, the line "\nDamage_Text" is found in row 14's piece and the result is
// -%d, the text between its quotes.
std::string_view TextFormatOf(int page) {
    // Page 1 gets an empty format without any search.
    if (page == 1) return {};
    // The line starts after a line end, so "Heal_Text" is not found inside "ManaHeal_Text".
    std::string line = "\n";
    line += Page(page).keyPrefix;
    // With a prefix of Heal the search line becomes "\nHeal_Text". That line matches row 25's
    // piece, which writes it right after "\r\n", but not row 35's "\r\nManaHeal_Text".
    line += "_Text";
    // Rows are searched in order and the first piece holding the line wins.
    for (const Row& row : kRows) {
        // Most pieces are a bare "\r\n" and cannot match; only the multi-line pieces carry _Text
        // lines.
        const std::size_t at = row.piece.find(line);
        if (at == std::string_view::npos) continue;
        // The opening quote is searched from the start of the match, so any blanks, tabs and '='
        // between key and value are skipped, as in "Critical_Text \t   = ".
        const std::size_t open = row.piece.find('"', at);
        // The closing quote is searched from just past the opening one, so the format can hold any
        // character except a double quote.
        const std::size_t close = row.piece.find('"', open + 1);
        // The view points into the constant pieces, so it stays valid for the program's life; row
        // 25 yields +%d.
        return row.piece.substr(open + 1, close - open - 1);
    }
    // A page whose _Text line is in no piece gets an empty view.
    return {};
}

// Reads the count from kTransition's "maxItems = 20" line, so it returns 20 and follows any edit
// of that line.
int TemplateMaxItems() {
    constexpr std::string_view key = "maxItems = ";
    // The digits run from just past "maxItems = " to the end of kTransition.
    const std::string_view digits = kTransition.substr(kTransition.find(key) + key.size());
    int n = 0;
    // from_chars stops at the first non-digit, here the "\r" of the line end. If no digit followed
    // the key, n keeps its 0 and that is returned.
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n;
}

// Writes kRows' pieces, keys, gaps and the scheme's values in row order, then kTail, so the text
// has no line end after its last line.
Bytes BuildCfgText(const SchemeTexts& texts) {
    const auto& keys = TheSlots().keys;
    // The first pass adds up the exact length, starting from kTail, so one reserve covers every
    // append below. That holds only if Get returns the same text in both passes.
    std::size_t size = kTail.size();
    // Each row adds four parts: its piece, its key from TheSlots, its gap and its value.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        size += kRows[i].piece.size() + keys[i].size() + kRows[i].gap.size() +
                texts.Get(kRows[i].page, kRows[i].field).size();
    Bytes text;
    text.reserve(size);
    // The second pass appends the same four parts in the same order the first pass measured.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        text += kRows[i].piece;
        text += keys[i];
        text += kRows[i].gap;
        // Values go in as they are, with nothing quoted, trimmed or checked. A value ends where
        // the next row's piece begins, normally with "\r\n".
        text += texts.Get(kRows[i].page, kRows[i].field);
    }
    // kTail opens with two line ends, closing the last value's line and leaving a blank line
    // before [Turret].
    text += kTail;
    return text;
}

}  // namespace tw

#include "cfg/cfg_text.h"

#include <array>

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
    "\r\n"
    "BaseFontName = ";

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
    ";   FLOATTEXT_Damage      = 0,\r\n"
    "Damage_FontName =";

// Ends the text; no line end after the last line.
constexpr std::string_view kTail =
    "\r\n\r\n[Turret]\r\nTurretUpdateRate = .125\r\n\r\n[Hacks]\r\nChatTrottlerLimit = 11\r\nChatThrottlerCheckDurationSeconds = 0.5f \r\nChatThrottlerCooldownTimeSeconds = 1.0f";

// Each row is a fixed piece followed by one value. Keys are written exactly as
// the game's own file has them, misspellings and odd spacing included.
struct Row {
    std::string_view piece;
    int page;
    StyleField field;
};

constexpr std::array<Row, 192> kRows = {{
    {kPreamble, 1, F::FontName},  // row 1
    {"\r\nBaseFontBold = ", 1, F::Bold},  // row 2
    {"\r\nBaseFontItalic = ", 1, F::Italic},  // row 3
    {"\r\nBaseFontSize = ", 1, F::FontSize},  // row 4
    {"\r\nBaseFontOutlineSize = ", 1, F::Outline},  // row 5
    {"\r\nBaseFontColor = ", 1, F::Color},  // row 6
    {"\r\nBaseFontOutlineColor =", 1, F::OutlineColor},  // row 7
    {"\r\nBaseFontFillPattern =\r\n\r\nintervalInPix = -1\r\ndecayTime = ", 1, F::Decay},  // row 8
    {"\r\nscrollSpeed = ", 1, F::ScrollSpeed},  // row 9
    {kTransition, 2, F::FontName},  // row 10
    {"\r\nDamage_Bold = ", 2, F::Bold},  // row 11
    {"\r\nDamage_Italic = ", 2, F::Italic},  // row 12
    {"\r\nDamage_FontSize = ", 2, F::FontSize},  // row 13
    {"\r\nDamage_Text     = \"-%d\"\r\nDamage_Color    = ", 2, F::Color},  // row 14
    {"\r\nDamage_ShadowColor = ", 2, F::ShadowColor},  // row 15
    {"\r\nDamage_OutlineSize = ", 2, F::Outline},  // row 16
    {"\r\nDamage_OutlineColor = ", 2, F::OutlineColor},  // row 17
    {"\r\nDamage_FillPattern = None\r\nDamage_Priority=", 2, F::Priority},  // row 18
    {"\r\nDamage_Decay=", 2, F::Decay},  // row 19
    {"\r\n\r\n;   FLOATTEXT_Heal        = 1,\r\nHeal_FontName = ", 3, F::FontName},  // row 20
    {"\r\nHeal_Bold = ", 3, F::Bold},  // row 21
    {"\r\nHeal_Italic = ", 3, F::Italic},  // row 22
    {"\r\nHeal_FontSize = ", 3, F::FontSize},  // row 23
    {"\r\nHeal_Color    = ", 3, F::Color},  // row 24
    {"\r\nHeal_Text     = \"+%d\"\r\nHeal_ShadowColor = ", 3, F::ShadowColor},  // row 25
    {"\r\nHeal_OutlineSize = ", 3, F::Outline},  // row 26
    {"\r\nHeal_OutlineColor = ", 3, F::OutlineColor},  // row 27
    {"\r\nHeal_FillPattern = None \r\nHeal_Priority=", 3, F::Priority},  // row 28
    {"\r\nHeal_Decay=", 3, F::Decay},  // row 29
    {"\r\n\r\n;   FLOATTEXT_ManaHeal    = 2,\r\nManaHeal_FontName = ", 4, F::FontName},  // row 30
    {"\r\nManaHeal_Bold = ", 4, F::Bold},  // row 31
    {"\r\nManaHeal_Italic = ", 4, F::Italic},  // row 32
    {"\r\nManaHeal_FontSize = ", 4, F::FontSize},  // row 33
    {"\r\nManaHeal_Color    = ", 4, F::Color},  // row 34
    {"\r\nManaHeal_Text     = \"+%d\"\r\nManaHeal_ShadowColor =", 4, F::ShadowColor},  // row 35
    {"\r\nManaHeal_OutlineSize = ", 4, F::Outline},  // row 36
    {"\r\nManaHeal_OutlineColor = ", 4, F::OutlineColor},  // row 37
    {"\r\nManaHeal_FillPattern = None\r\nManaHeal_Priority=", 4, F::Priority},  // row 38
    {"\r\n\r\n;   FLOATTEXT_ManaDamage  = 3,\r\nManaDamage_FontName = ", 5, F::FontName},  // row 39
    {"\r\nManaDamage_Bold = ", 5, F::Bold},  // row 40
    {"\r\nManaDamage_FontSize = ", 5, F::FontSize},  // row 41
    {"\r\nManaDamage_Color    = ", 5, F::Color},  // row 42
    {"\r\nManaDamage_Text     = \"-%d\"\r\nManaDamage_ShadowColor = ", 5, F::ShadowColor},  // row 43
    {"\r\nManaDamage_OutlineSize = ", 5, F::Outline},  // row 44
    {"\r\nManaDamage_OutlineColory = ", 5, F::OutlineColor},  // row 45
    {"\r\nManaDamage_FillPattern =  None\r\nManaDamage_Priority=", 5, F::Priority},  // row 46
    {"\r\n\r\n;   FLOATTEXT_Dodge       = 4,\r\nDodge_FontName = ", 6, F::FontName},  // row 47
    {"\r\nDodge_Bold = ", 6, F::Bold},  // row 48
    {"\r\nDodge_Italic = ", 6, F::Italic},  // row 49
    {"\r\nDodge_FontSize = ", 6, F::FontSize},  // row 50
    {"\r\nDodge_Color    = ", 6, F::Color},  // row 51
    {"\r\nDodge_Text     = \"-%d\"\r\nDodge_ShadowColor = ", 6, F::ShadowColor},  // row 52
    {"\r\nDodge_OutlineSize = ", 6, F::Outline},  // row 53
    {"\r\nDodge_OutlineColor = ", 6, F::OutlineColor},  // row 54
    {"\r\nDodge_FillPattern =  None\r\nDodge_Priority = ", 6, F::Priority},  // row 55
    {"\r\n\r\n;   FLOATTEXT_Critical    = 5,\r\nCritical_FontName = ", 7, F::FontName},  // row 56
    {"\r\nCritical_Bold = ", 7, F::Bold},  // row 57
    {"\r\nCritical_Italic = ", 7, F::Italic},  // row 58
    {"\r\nCritical_FontSize = ", 7, F::FontSize},  // row 59
    {"\r\nCritical_Color    = ", 7, F::Color},  // row 60
    {"\r\nCritical_Text \t   = \"%d\"\r\nCritical_ShadowColor = ", 7, F::ShadowColor},  // row 61
    {"\r\nCritical_OutlineSize = ", 7, F::Outline},  // row 62
    {"\r\nCritical_OutlineColor = ", 7, F::OutlineColor},  // row 63
    {"\r\nCritical_FillPattern =  None\r\nCritical_Priority = ", 7, F::Priority},  // row 64
    {"\r\n\r\n;   FLOATTEXT_GoldKill    = 6,\r\nGoldKill_FontName = ", 8, F::FontName},  // row 65
    {"\r\nGoldKill_Bold = ", 8, F::Bold},  // row 66
    {"\r\nGoldKill_Italic = ", 8, F::Italic},  // row 67
    {"\r\nGoldKill_FontSize = ", 8, F::FontSize},  // row 68
    {"\r\nGoldKill_Color    = ", 8, F::Color},  // row 69
    {" \r\nGoldKill_Text \t   = \"%d\"\r\nGoldKill_ShadowColor = ", 8, F::ShadowColor},  // row 70
    {"\r\nGoldKill_OutlineSize = ", 8, F::Outline},  // row 71
    {"\r\nGoldKill_OutlineColor = ", 8, F::OutlineColor},  // row 72
    {"\r\nGoldKill_FillPattern = None\r\nGoldKill_Priority = ", 8, F::Priority},  // row 73
    {"\r\n\r\n;   FLOATTEXT_GoldOther   = 7,\r\nGoldOther_FontName = ", 9, F::FontName},  // row 74
    {"\r\nGoldOther_Bold = ", 9, F::Bold},  // row 75
    {"\r\nGoldOther_Italic = ", 9, F::Italic},  // row 76
    {"\r\nGoldOther_FontSize = ", 9, F::FontSize},  // row 77
    {"\r\nGoldOther_Color    = ", 9, F::Color},  // row 78
    {"\r\nGoldOther_Text \t   = \"%d\"\r\nGoldOther_ShadowColor =", 9, F::ShadowColor},  // row 79
    {"\r\nGoldOther_OutlineSize = ", 9, F::Outline},  // row 80
    {"\r\nGoldOther_OutlineColor = ", 9, F::OutlineColor},  // row 81
    {"\r\nGoldOther_FillPattern = None\r\nGoldOther_Priority = ", 9, F::Priority},  // row 82
    {"\r\n\r\n;   FLOATTEXT_HealthLoss  = 8,\r\nHealthLoss_FontName =", 10, F::FontName},  // row 83
    {"\r\nHealthLoss_Bold = ", 10, F::Bold},  // row 84
    {"\r\nHealthLoss_Italic = ", 10, F::Italic},  // row 85
    {"\r\nHealthLoss_FontSize = ", 10, F::FontSize},  // row 86
    {"\r\nHealthLoss_Color    = ", 10, F::Color},  // row 87
    {" \r\nHealthLoss_Text \t   = \"%d\"\r\nHealthLoss_ShadowColor =", 10, F::ShadowColor},  // row 88
    {"\r\nHealthLoss_OutlineSize =", 10, F::Outline},  // row 89
    {"\r\nHealthLoss_OutlineColor = ", 10, F::OutlineColor},  // row 90
    {"\r\nHealthLoss_FillPattern = None\r\nHealLoss_Priority = ", 10, F::Priority},  // row 91
    {"\r\n\r\n;   FLOATTEXT_Special     = 9,\r\nSpecial_FontName = ", 11, F::FontName},  // row 92
    {"\r\nSpecial_Bold = ", 11, F::Bold},  // row 93
    {"\r\nSpecial_Italic = ", 11, F::Italic},  // row 94
    {"\r\nSpecial_FontSize = ", 11, F::FontSize},  // row 95
    {"\r\nSpecial_Color    = ", 11, F::Color},  // row 96
    {"\r\nSpecial_Text     = \"%s\"\r\nSpecial_ShadowColor = ", 11, F::ShadowColor},  // row 97
    {"\r\nSpecial_OutlineSize = ", 11, F::Outline},  // row 98
    {"\r\nSpecial_OutlineColor = ", 11, F::OutlineColor},  // row 99
    {"\r\nSpecial_FillPattern = None\r\nSpecial_Priority = ", 11, F::Priority},  // row 100
    {"\r\n\r\n;   FLOATTEXT_Experience  = 10,\r\nExperience_FontName = ", 12, F::FontName},  // row 101
    {"\r\nExperience_Bold = ", 12, F::Bold},  // row 102
    {"\r\nExperience_Italic = ", 12, F::Italic},  // row 103
    {"\r\nExperience_FontSize = ", 12, F::FontSize},  // row 104
    {"\r\nExperience_Color    = ", 12, F::Color},  // row 105
    {"\r\nExperience_Text     = \"%s\"\r\nExperience_ShadowColor = ", 12, F::ShadowColor},  // row 106
    {"\r\nExperience_OutlineSize = ", 12, F::Outline},  // row 107
    {"\r\nExperience_OutlineColor = ", 12, F::OutlineColor},  // row 108
    {"\r\nExperience_FillPattern = None\r\nExperience_Priority = ", 12, F::Priority},  // row 109
    {"\r\nExperience_Decay=", 12, F::Decay},  // row 110
    {"\r\n\r\n;   FLOATTEXT_Gold    = 11,\r\nGold_FontName = ", 13, F::FontName},  // row 111
    {"\r\nGold_Bold = ", 13, F::Bold},  // row 112
    {"\r\nGold_Italic = ", 13, F::Italic},  // row 113
    {"\r\nGold_FontSize = ", 13, F::FontSize},  // row 114
    {"\r\nGold_Color    = ", 13, F::Color},  // row 115
    {" \r\nGold_Text \t   = \"%d\"\r\nGold_ShadowColor = ", 13, F::ShadowColor},  // row 116
    {"\r\nGold_OutlineSize = ", 13, F::Outline},  // row 117
    {"\r\nGold_OutlineColor = ", 13, F::OutlineColor},  // row 118
    {"\r\nGold_FillPattern = None\r\nGold_Priority = ", 13, F::Priority},  // row 119
    {"\r\n\r\n;   FLOATTEXT_Level    = 12,\r\nLevel_FontName = ", 14, F::FontName},  // row 120
    {"\r\nLevel_Bold = ", 14, F::Bold},  // row 121
    {"\r\nLevel_Italic = ", 14, F::Italic},  // row 122
    {"\r\nLevel_FontSize = ", 14, F::FontSize},  // row 123
    {"\r\nLevel_Color    = ", 14, F::Color},  // row 124
    {"\r\nLevel_Text \t   = \"%d\"\r\nLevel_ShadowColor = ", 14, F::ShadowColor},  // row 125
    {"\r\nLevel_OutlineSize = ", 14, F::Outline},  // row 126
    {"\r\nLevel_OutlineColor = ", 14, F::OutlineColor},  // row 127
    {"\r\nLevel_Priority=", 14, F::Priority},  // row 128
    {"\r\nGlow = 0\r\nGlowColor = 255 255 0\r\n;Level_FillPattern = Data/Images/UI/FontBackgrounds/BlueGradient.tga\r\n\r\n;   FLOATTEXT_Invulnerable    = 13,\r\nInvulnerable_FontName = ", 15, F::FontName},  // row 129
    {"\r\nInvulnerable_Bold = ", 15, F::Bold},  // row 130
    {"\r\nInvulnerable_Italic = ", 15, F::Italic},  // row 131
    {"\r\nInvulnerable_FontSize = ", 15, F::FontSize},  // row 132
    {"\r\nInvulnerable_Color    = ", 15, F::Color},  // row 133
    {" \r\nInvulnerable_Text \t   = \"%d\"\r\nInvulnerable_ShadowColor = ", 15, F::ShadowColor},  // row 134
    {"\r\nInvulnerable_OutlineSize = ", 15, F::Outline},  // row 135
    {"\r\nInvulnerable_OutlineColor = ", 15, F::OutlineColor},  // row 136
    {"\r\nInvulnerable_FillPattern = None\r\nInvulnerable_Priority = ", 15, F::Priority},  // row 137
    {"\r\n\r\n;   FLOATTEXT_SpellImmunue    = 14,\r\nSpellImmune_FontName = ", 16, F::FontName},  // row 138
    {"\r\nSpellImmune_Bold = ", 16, F::Bold},  // row 139
    {"\r\nSpellImmune_Italic = ", 16, F::Italic},  // row 140
    {"\r\nSpellImmune_FontSize = ", 16, F::FontSize},  // row 141
    {"\r\nSpellImmune_Color    = ", 16, F::Color},  // row 142
    {"\r\nSpellImmune_Text \t   = \"%d\"\r\nSpellImmune_ShadowColor = ", 16, F::ShadowColor},  // row 143
    {"\r\nSpellImmune_OutlineSize = ", 16, F::Outline},  // row 144
    {"\r\nSpellImmune_OutlineColor = ", 16, F::OutlineColor},  // row 145
    {"\r\nSpellImmune_FillPattern = None\r\nSpellImmune_Priority = ", 16, F::Priority},  // row 146
    {"\r\n\r\n;   FLOATTEXT_PhysicalImmune    = 15,\r\nPhysicalImmune_FontName = ", 17, F::FontName},  // row 147
    {"\r\nPhysicalImmune_Bold = ", 17, F::Bold},  // row 148
    {"\r\nPhysicalImmune_Italic = ", 17, F::Italic},  // row 149
    {"\r\nPhysicalImmune_FontSize = ", 17, F::FontSize},  // row 150
    {"\r\nPhysicalImmune_Color    = ", 17, F::Color},  // row 151
    {" \r\nPhysicalImmune_Text \t   = \"%d\"\r\nPhysicalImmune_ShadowColor = ", 17, F::ShadowColor},  // row 152
    {"\r\nPhysicalImmune_OutlineSize = ", 17, F::Outline},  // row 153
    {"\r\nPhysicalImmune_OutlineColor = ", 17, F::OutlineColor},  // row 154
    {"\r\nPhysicalImmune_FillPattern = None\r\nPhysicalImmune_Priority = ", 17, F::Priority},  // row 155
    {"\r\n\r\n;   FLOATTEXT_QuestReceived    = 22,\r\nQuestReceived_FontName = ", 18, F::FontName},  // row 156
    {"\r\nQuestReceived_Bold = ", 18, F::Bold},  // row 157
    {"\r\nQuestReceived_Italic = ", 18, F::Italic},  // row 158
    {"\r\nQuestReceived_FontSize = ", 18, F::FontSize},  // row 159
    {"\r\nQuestReceived_Color    = ", 18, F::Color},  // row 160
    {" \r\nQuestReceived_Text \t   = \"%d\"\r\nQuestReceived_ShadowColor = ", 18, F::ShadowColor},  // row 161
    {"\r\nQuestReceived_OutlineSize = ", 18, F::Outline},  // row 162
    {"\r\nQuestReceived_OutlineColor = ", 18, F::OutlineColor},  // row 163
    {"\r\nQuestReceived_FillPattern = None\r\nQuestRecieved_Priority=", 18, F::Priority},  // row 164
    {"\r\n\r\n;   FLOATTEXT_QuestComplete    = 23,\r\nQuestComplete_FontName = ", 19, F::FontName},  // row 165
    {"\r\nQuestComplete_Bold = ", 19, F::Bold},  // row 166
    {"\r\nQuestComplete_Italic = ", 19, F::Italic},  // row 167
    {"\r\nQuestComplete_FontSize = ", 19, F::FontSize},  // row 168
    {"\r\nQuestComplete_Color    = ", 19, F::Color},  // row 169
    {" \r\nQuestComplete_Text \t   = \"%d\"\r\nQuestComplete_ShadowColor = ", 19, F::ShadowColor},  // row 170
    {"\r\nQuestComplete_OutlineSize = ", 19, F::Outline},  // row 171
    {"\r\nQuestComplete_OutlineColor = ", 19, F::OutlineColor},  // row 172
    {"\r\nQuestComplete_FillPattern = None\r\nQuestComplete_Priority=", 19, F::Priority},  // row 173
    {"\r\n\r\n;   FLOATTEXT_Disable    = 28,\r\nDisable_FontName = ", 20, F::FontName},  // row 174
    {"\r\nDisable_Bold = ", 20, F::Bold},  // row 175
    {"\r\nDisable_Italic = ", 20, F::Italic},  // row 176
    {"\r\nDisable_FontSize = ", 20, F::FontSize},  // row 177
    {"\r\nDisable_Color    = ", 20, F::Color},  // row 178
    {"\r\nDisable_Text         = \"%d\"\r\nDisable_ShadowColor = ", 20, F::ShadowColor},  // row 179
    {"\r\nDisable_OutlineSize = ", 20, F::Outline},  // row 180
    {"\r\nDisable_OutlineColor =  ", 20, F::OutlineColor},  // row 181
    {"\r\nDisable_FillPattern = None\r\nDisable_Priority=", 20, F::Priority},  // row 182
    {"\r\n\r\n;   FLOATTEXT_Score    = 24\r\nScore_FontName = ", 21, F::FontName},  // row 183
    {"\r\nScore_Bold = ", 21, F::Bold},  // row 184
    {"\r\nScore_Italic = ", 21, F::Italic},  // row 185
    {"\r\nScore_FontSize = ", 21, F::FontSize},  // row 186
    {"\r\nScore_Color    = ", 21, F::Color},  // row 187
    {" \r\nScore_Text \t   = \"%d\"\r\nScore_ShadowColor = ", 21, F::ShadowColor},  // row 188
    {"\r\nScore_OutlineSize = ", 21, F::Outline},  // row 189
    {"\r\nScore_OutlineColor = ", 21, F::OutlineColor},  // row 190
    {"\r\nScore_FillPattern = None\r\nScore_Priority=", 21, F::Priority},  // row 191
    {"\r\nScore_Decay=", 21, F::Decay},  // row 192
}};

}  // namespace

Bytes BuildCfgText(const SchemeTexts& texts) {
    std::size_t size = kTail.size();
    for (const Row& row : kRows) size += row.piece.size() + texts.Get(row.page, row.field).size();
    Bytes text;
    text.reserve(size);
    for (const Row& row : kRows) {
        text += row.piece;
        text += texts.Get(row.page, row.field);
    }
    text += kTail;
    return text;
}

}  // namespace tw

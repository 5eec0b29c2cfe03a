/*
 * Names the numbers under which action requests are set as pending, so that an answer or a silence
 * can be matched to the action that caused it. The constants have the CommandId type without being
 * its enumerators; brace initialisation works because the enum has a fixed quint16 base, and a
 * number above 65535 would not compile.
 */
#pragma once

// Included by commands/commandid.h, after the type.
// The ids of the actions the tracker acknowledges, and of the batches
// (commands/commandid.h says how the numbers are kept).

constexpr CommandId CMD_ERASE_EXEC{19};
constexpr CommandId CMD_RELOAD_EXEC{34};
// Pending while the password line is in flight; after a silence the user is asked about going on
// with the configuration read.
constexpr CommandId CMD_RESET_EXEC{35};
constexpr CommandId CMD_AUTH_EXEC{49};
constexpr CommandId CMD_SYSLOG_EXEC{228};
constexpr CommandId CMD_REMCFG_ENABLE_EXEC{269};
constexpr CommandId CMD_REMCFG_DISABLE_EXEC{270};
constexpr CommandId CMD_RUN_EXEC{313};
constexpr CommandId CMD_ABORT_EXEC{314};
constexpr CommandId CMD_ESCORTUPDATE_EXEC{322};
constexpr CommandId CMD_BLESCAN_START_EXEC{325};
constexpr CommandId CMD_BLESCAN_STOP_EXEC{326};
constexpr CommandId CMD_CANSCAN_START_EXEC{355};
constexpr CommandId CMD_CANSCAN_STOP_EXEC{356};
constexpr CommandId CMD_BBOX_PUSH_EXEC{359};
constexpr CommandId CMD_TACHOGETDDD_EXEC{383};
constexpr CommandId CMD_CAMSNAPSHOT_EXEC{394};
constexpr CommandId CMD_ECOZERO_EXEC{421};
constexpr CommandId CMD_INCLINEZERO_EXEC{422};
constexpr CommandId CMD_BASEFIND_START_EXEC{442};
constexpr CommandId CMD_BASEFIND_STOP_EXEC{443};
constexpr CommandId CMD_TAMPER_CLEAR_EXEC{451};
constexpr CommandId CMD_SYSLOG_CANLOG_EXEC{454};
// Unlike the five CANRESET ids after it, this one has no row in canSetupFailures, so its silence
// takes the ordinary resend path.
constexpr CommandId CMD_CANRESET_ALL_EXEC{466};
constexpr CommandId CMD_CANRESET_CAN0_EXEC{468};
constexpr CommandId CMD_CANRESET_CAN1_EXEC{470};
constexpr CommandId CMD_CANRESET_FILTER_EXEC{472};
constexpr CommandId CMD_CANRESET_PUSHER_EXEC{474};
constexpr CommandId CMD_CANRESET_BASE_EXEC{476};
constexpr CommandId CMD_UPDATE_VER_EXEC{492};
constexpr CommandId CMD_EXBASELOAD_EXEC{516};
constexpr CommandId CMD_FSLOGIN_EXEC{5509};
constexpr CommandId CMD_FSLOGOUT_EXEC{5510};

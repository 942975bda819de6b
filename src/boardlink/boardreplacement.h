#pragma once

class CanObject;

// The start of the test control board's replacement sequences, as the board-replacement screen runs them
// (user-interface thread). The rest of each sequence is the CAN link's reply handler: backup (state 3)
// saves the motor parameters and then the board information to the backup file; restore (state 7) writes
// the backed-up motor parameters to the new board, reads them back, compares, then does the same with the
// board information (state 8). Progress and the end of either reach the screen through the link's signals
// backupOptSignal and backupOptSignal_state. Holds nothing; the state lives in g_DataEngine.
class BoardReplacement
{
public:
    // Bit of data_backupBitInfo ("INIT/BACKUPBITINFO") that marks a backup whose two sections were both
    // written and checked by the link.
    static constexpr int kCompleteBackupBit = 0x1;

    // Sets or clears that bit in the engine and stores the bits in their setting.
    static void markBackupComplete(bool complete);

    enum class RestoreStart
    {
        Started,
        NoBackup, // no completed backup (bit clear) or a block missing from the file: nothing was sent
    };

    // Backup: clears the completed-backup bit (engine and setting), state 3, then the test board is asked for
    // its motor parameters (link message 4, 0, 0). The link sets the bit again once both sections are saved.
    static void startBackup(CanObject &link);

    // Restore: needs the completed-backup bit and reads both blocks of the backup file. Only when the bit is
    // set and both blocks are wholly there are they taken into data_TestMotorParamsBak / data_BoardInfoBak
    // and data_TestMotorParams, the state set to 7 and the motor parameters sent (link message 3, 0, 0).
    // Otherwise the parameter blocks are left as they were, the state becomes 0 and the link reports the
    // refusal (backupOptSignal_state 0 and a text): a new board never gets zero parameters from a missing or
    // cut backup, nor mixed sections from a backup that stopped half way.
    static RestoreStart startRestore(CanObject &link);
};

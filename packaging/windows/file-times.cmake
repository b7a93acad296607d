# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# Run by CPack on the staged files before it packs the zip and the installer, which keep
# each file's time: every file and folder gets SOURCE_DATE_EPOCH (the last commit's time,
# which ./kvarbelo.sh sets), not the time it was built at.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -exec touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} {} +
                    COMMAND_ERROR_IS_FATAL ANY)
endif()

# SPDX-FileCopyrightText: 2026 the Кварбело developers
# SPDX-License-Identifier: MIT
#
# kvarbelo-<version>-win64.zip, and kvarbelo-<version>-win64-setup.exe for the installer.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_KVARBELO_BASENAME}-setup)
else()
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_KVARBELO_BASENAME})
endif()

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
  <context>
    <name>QObject</name>
    <message>
      <source>DCT_MOT_1_SPEED</source>
      <translation>1 speed</translation>
    </message>
    <message>
      <source>DCT_MOT_2.4GHz</source>
      <translation>2.4 GHz</translation>
    </message>
    <message>
      <source>DCT_MOT_2_SPEEDS</source>
      <translation>2 speeds</translation>
    </message>
    <message>
      <source>DCT_MOT_5GHz</source>
      <translation>5 GHz</translation>
    </message>
    <message>
      <source>DCT_MOT_A</source>
      <translation>A</translation>
    </message>
    <message>
      <source>DCT_MOT_ABOUT_QT</source>
      <translation>About Qt</translation>
    </message>
    <message>
      <source>DCT_MOT_ACCELERATION_RAMP_UP</source>
      <translation>Acceleration ramp up</translation>
    </message>
    <message>
      <source>DCT_MOT_ACCESS_DENIED</source>
      <translation>Access denied: your access level does not allow this.</translation>
    </message>
    <message>
      <source>DCT_MOT_ADDITIONAL_SENSOR_SZ_15</source>
      <translation>Additional sensor sz 15</translation>
    </message>
    <message>
      <source>DCT_MOT_ADD_TOOL</source>
      <translation>Add tool</translation>
    </message>
    <message>
      <source>DCT_MOT_ADRESSES_MUST_BE_DIFFERENT</source>
      <translation>The two addresses must be different: change one of them.</translation>
    </message>
    <message>
      <source>DCT_MOT_AES_CCMP_WPA2_WARNING</source>
      <translation>AES/CCMP or TKIP: the module uses AES/CCMP with a WPA2 access point and TKIP with a WPA one. Check that the access point offers one of them.</translation>
    </message>
    <message>
      <source>DCT_MOT_ALERT_TRIGGER</source>
      <translation>Alert trigger</translation>
    </message>
    <message>
      <source>DCT_MOT_ALLOWED_CHANNELS</source>
      <translation>Allowed channels</translation>
    </message>
    <message>
      <source>DCT_MOT_ALLOWED_CHARACTERS</source>
      <translation>Allowed characters</translation>
    </message>
    <message>
      <source>DCT_MOT_ALLOW_CFG_OVER_AIR</source>
      <translation>Allow CFG over air</translation>
    </message>
    <message>
      <source>DCT_MOT_ALTERNATE</source>
      <translation>Alternate</translation>
    </message>
    <message>
      <source>DCT_MOT_AMERICA</source>
      <translation>America</translation>
    </message>
    <message>
      <source>DCT_MOT_ANGLE</source>
      <translation>Angle</translation>
    </message>
    <message>
      <source>DCT_MOT_ANGLEHEAD</source>
      <translation>Anglehead</translation>
    </message>
    <message>
      <source>DCT_MOT_APPLICATION_UNKNOWN</source>
      <translation>The controller does not know this application.</translation>
    </message>
    <message>
      <source>DCT_MOT_ASSEMBLY_PROC_ALREADY_EXISTS</source>
      <translation>An assembly process with this number already exists on the controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_ASSEMBLY_PROC_DIR_NOT_CREATED</source>
      <translation>The controller could not create the assembly process folder.</translation>
    </message>
    <message>
      <source>DCT_MOT_ASSEMBLY_PROC_NOT_FOUND</source>
      <translation>The assembly process was not found on the controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_ASSEMBLY_PROC_UNKNOWN</source>
      <translation>The controller does not know this assembly process.</translation>
    </message>
    <message>
      <source>DCT_MOT_ATTEMPT_TO_FIX</source>
      <translation>trying to recover by switching the radio module off and on again, please wait</translation>
    </message>
    <message>
      <source>DCT_MOT_BACKUP_FILE</source>
      <translation>Its backup:</translation>
    </message>
    <message>
      <source>DCT_MOT_BACKUP_FILE_MISSING</source>
      <translation>Its backup, not there:</translation>
    </message>
    <message>
      <source>DCT_MOT_BAD_LOOSENING_PSET_SELECTED</source>
      <translation>Another loosening PSet than the calibration's is selected on the tool: start the calibration again.</translation>
    </message>
    <message>
      <source>DCT_MOT_BAD_TIGHTENING_PSET_SELECTED</source>
      <translation>Another tightening PSet than the calibration's is selected on the tool: start the calibration again.</translation>
    </message>
    <message>
      <source>DCT_MOT_BANDS</source>
      <translation>Bands</translation>
    </message>
    <message>
      <source>DCT_MOT_BARCODE_READER_ANY_SZ32</source>
      <translation>Barcode reader any SZ32</translation>
    </message>
    <message>
      <source>DCT_MOT_BARCODE_READER_SERIAL_PERCENT_1</source>
      <translation>Barcode reader serial %1</translation>
    </message>
    <message>
      <source>DCT_MOT_BARCODE_READER_USB_PERCENT_1</source>
      <translation>Barcode reader USB %1</translation>
    </message>
    <message>
      <source>DCT_MOT_BAUD_RATE</source>
      <translation>Baud rate</translation>
    </message>
    <message>
      <source>DCT_MOT_BLOCK_ACK</source>
      <translation>Block ack</translation>
    </message>
    <message>
      <source>DCT_MOT_BLOCK_IF_BUFFER_FIFO_IS_FULL</source>
      <translation>Block if buffer FIFO is full</translation>
    </message>
    <message>
      <source>DCT_MOT_BRAZIL</source>
      <translation>Brazil</translation>
    </message>
    <message>
      <source>DCT_MOT_BROADCAST_ADDRESS</source>
      <translation>This is a broadcast address: enter another one.</translation>
    </message>
    <message>
      <source>DCT_MOT_BROWSE</source>
      <translation>Browse</translation>
    </message>
    <message>
      <source>DCT_MOT_BUZZER</source>
      <translation>Buzzer</translation>
    </message>
    <message>
      <source>DCT_MOT_CALIBRATION_NOT_STARTED</source>
      <translation>Calibration not started</translation>
    </message>
    <message>
      <source>DCT_MOT_CALIBRATION_OK</source>
      <translation>Calibration OK</translation>
    </message>
    <message>
      <source>DCT_MOT_CALIBRATION_RUNNING</source>
      <translation>Calibration running</translation>
    </message>
    <message>
      <source>DCT_MOT_CALIBRATION_VALUE_OK</source>
      <translation>Calibration value OK</translation>
    </message>
    <message>
      <source>DCT_MOT_CALIBRATION_VALUE_TOO_DIFFERENT</source>
      <translation>The measured value is too far from the tool's own: check the reference transducer, then calibrate again.</translation>
    </message>
    <message>
      <source>DCT_MOT_CALIB_PARAM_NOT_FOUND</source>
      <translation>The calibration parameters were not found on the tool: check the tool's configuration, then start the calibration again.</translation>
    </message>
    <message>
      <source>DCT_MOT_CANCEL</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>DCT_MOT_CANNOT_LOAD_DATABASE</source>
      <translation>The database cannot be opened: check that Qt's SQLite driver is installed (on Debian, the package libqt5sql5-sqlite).</translation>
    </message>
    <message>
      <source>DCT_MOT_CANNOT_RUN_CALIBRATION</source>
      <translation>The calibration cannot run now: check that the tool is connected and idle, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_CANT_ACCESS_TO_WIFI_MODULE</source>
      <translation>The tool's Wi-Fi module does not answer: check that the tool has one and that it is docked, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_CANT_LOAD_DATABASE</source>
      <translation>The chosen database could not be loaded; the database in use stays open and nothing was changed. Choose another database file, or check the file and its access rights.</translation>
    </message>
    <message>
      <source>DCT_MOT_CANT_OPEN_TOOL_FILE</source>
      <translation>The tool file cannot be opened: check that it exists and that you may read it.</translation>
    </message>
    <message>
      <source>DCT_MOT_CAN_NOT_OPEN_FILE_%1_FOR_WRITING</source>
      <translation>The file %1 cannot be written: check that its folder exists, that you may write there and that the disk is not full.</translation>
    </message>
    <message>
      <source>DCT_MOT_CAN_NOT_PASTE</source>
      <translation>The pasted text holds characters that this field does not accept: it was not pasted.</translation>
    </message>
    <message>
      <source>DCT_MOT_CAPACITY_REACHED</source>
      <translation>The controller is full: delete an item before adding another.</translation>
    </message>
    <message>
      <source>DCT_MOT_CERTIFICATE_NOT_PRESENT_IN_P12</source>
      <translation>The PKCS#12 file holds no certificate: choose a file that holds the client certificate.</translation>
    </message>
    <message>
      <source>DCT_MOT_CERTIFICATE_P12</source>
      <translation>Certificate P12</translation>
    </message>
    <message>
      <source>DCT_MOT_CERTIFICATE_SIZE_MUST_BE_LESS_THAN_%1_BYTES</source>
      <translation>The certificate and its private key must not be empty and must each be at most %1 bytes long: choose other files.</translation>
    </message>
    <message>
      <source>DCT_MOT_CHANNELS</source>
      <translation>Channels</translation>
    </message>
    <message>
      <source>DCT_MOT_CHECKSUM_FAILED_APPLICATION_ZONE</source>
      <translation>The tool's application zone (comment and maintenance settings) fails its checksum: it is damaged or only partly written. Nothing was read into the tool list. Read again; if the checksum fails again, write the tool (Write) from its entry in the tool list to restore it.</translation>
    </message>
    <message>
      <source>DCT_MOT_CHECKSUM_FAILED_CONFIGURATION_BLOCK</source>
      <translation>The tool's configuration block fails its checksum: it is damaged or only partly written. Nothing was read into the tool list. Read again; if the checksum fails again, write the tool (Write) from its entry in the tool list to restore it.</translation>
    </message>
    <message>
      <source>DCT_MOT_CHECKSUM_FAILED_COUNTERS</source>
      <translation>The tool's tightening counters fail their checksum: they are damaged. Nothing was read into the tool list. Read again; if the checksum fails again, the counters cannot be mended from this program: have the tool serviced.</translation>
    </message>
    <message>
      <source>DCT_MOT_CHECKSUM_FAILED_EXTENDED_CONFIGURATION</source>
      <translation>The tool's extended configuration (accessory settings) fails its checksum: it is damaged or only partly written. Nothing was read into the tool list. Read again; if the checksum fails again, write the tool (Write) from its entry in the tool list to restore it.</translation>
    </message>
    <message>
      <source>DCT_MOT_CHECK_DISPLAY_BANK0</source>
      <translation>Check display bank0</translation>
    </message>
    <message>
      <source>DCT_MOT_CHECK_DISPLAY_BANK1</source>
      <translation>Check display bank1</translation>
    </message>
    <message>
      <source>DCT_MOT_CHECK_MAIN_BANK0</source>
      <translation>Check main bank0</translation>
    </message>
    <message>
      <source>DCT_MOT_CHECK_MAIN_BANK1</source>
      <translation>Check main bank1</translation>
    </message>
    <message>
      <source>DCT_MOT_CHECK_TOOL_TORQUE_RANGE</source>
      <translation>This torque is outside the recommended range of the tool: check the tool's torque range.</translation>
    </message>
    <message>
      <source>DCT_MOT_CHINESE</source>
      <translation>Chinese</translation>
    </message>
    <message>
      <source>DCT_MOT_CHOOSE_CLIENT_CERTIFICATE_P12</source>
      <translation>Choose the client certificate (PKCS#12 file)</translation>
    </message>
    <message>
      <source>DCT_MOT_CHOOSE_STORED_TOOL_ON_DOCK</source>
      <translation>Choose which of the stored tools is the docked tool</translation>
    </message>
    <message>
      <source>DCT_MOT_CLEAR</source>
      <translation>Clear</translation>
    </message>
    <message>
      <source>DCT_MOT_CLOSED_CROWFOOT</source>
      <translation>Closed crowfoot</translation>
    </message>
    <message>
      <source>DCT_MOT_COLUMN</source>
      <translation>Column</translation>
    </message>
    <message>
      <source>DCT_MOT_COMMENT</source>
      <translation>Comment</translation>
    </message>
    <message>
      <source>DCT_MOT_COMMENT_ABOUT_TOOL</source>
      <translation>Comment about tool</translation>
    </message>
    <message>
      <source>DCT_MOT_COMMENT_CHARACTER_REPLACED</source>
      <translation>The tool holds only Latin-1 characters (Western European letters, digits and signs) in its comment: each other character is replaced by '?'.</translation>
    </message>
    <message>
      <source>DCT_MOT_COMMENT_DATE</source>
      <translation>Comment date</translation>
    </message>
    <message>
      <source>DCT_MOT_COMMENT_TOO_LONG</source>
      <translation>The tool holds at most %1 characters in its comment: nothing more is taken.</translation>
    </message>
    <message>
      <source>DCT_MOT_COMMUNICATION</source>
      <translation>Communication</translation>
    </message>
    <message>
      <source>DCT_MOT_COMMUNICATION_PORT</source>
      <translation>Communication port</translation>
    </message>
    <message>
      <source>DCT_MOT_COMMUNICATION_STANDBY</source>
      <translation>Communication standby</translation>
    </message>
    <message>
      <source>DCT_MOT_CONFIGURATION_USING_TRIGGER</source>
      <translation>Configuration using trigger</translation>
    </message>
    <message>
      <source>DCT_MOT_CONFIRM</source>
      <translation>Confirm</translation>
    </message>
    <message>
      <source>DCT_MOT_CONNECTBLUE_LIMITATION</source>
      <translation>The connectBlue module cannot use the 5 GHz band with the ETSI regulatory domain: choose one or the other.</translation>
    </message>
    <message>
      <source>DCT_MOT_CONNECTION_ERROR</source>
      <translation>The tool did not come back on the dock after its restart: check that it is docked and its battery charged, then run the update again.</translation>
    </message>
    <message>
      <source>DCT_MOT_CONNECTION_TO_TOOL</source>
      <translation>Connecting to the tool</translation>
    </message>
    <message>
      <source>DCT_MOT_CONTROLLER_IP_ADDRESS</source>
      <translation>Controller IP address</translation>
    </message>
    <message>
      <source>DCT_MOT_CONVERTION_FAILED</source>
      <translation>The PKCS#12 file could not be converted: check that it is a PKCS#12 file and that its folder can be written, then choose it again.</translation>
    </message>
    <message>
      <source>DCT_MOT_COPY</source>
      <translation>Copy</translation>
    </message>
    <message>
      <source>DCT_MOT_COUNTRY_CODE</source>
      <translation>Country code</translation>
    </message>
    <message>
      <source>DCT_MOT_COUNTRY_DISABLE_WARNING</source>
      <translation>The country code is no longer set here: the allowed channels follow the regulatory domain.</translation>
    </message>
    <message>
      <source>DCT_MOT_CROSS_THREAD_PREVENTION</source>
      <translation>Cross thread prevention</translation>
    </message>
    <message>
      <source>DCT_MOT_CURRENT</source>
      <translation>Current</translation>
    </message>
    <message>
      <source>DCT_MOT_CURRENT_MONITORING_DISABLED_SO_NO_KT</source>
      <translation>Current monitoring is off, so the tool's torque constant (Kt) cannot be measured: turn current monitoring on to calibrate it.</translation>
    </message>
    <message>
      <source>DCT_MOT_CURVE_BUFFER_EMPTY</source>
      <translation>The controller holds no curve to read.</translation>
    </message>
    <message>
      <source>DCT_MOT_CUSTOMIZED_PROTOCOL</source>
      <translation>Customized protocol</translation>
    </message>
    <message>
      <source>DCT_MOT_CZECH</source>
      <translation>Czech</translation>
    </message>
    <message>
      <source>DCT_MOT_DAMAGED_DATABASE_NO_BACKUP</source>
      <translation>The tool database is damaged, and it has no backup. Move the damaged file out of its folder and start the program again: it then opens the default tool database, or makes a new, empty one.</translation>
    </message>
    <message>
      <source>DCT_MOT_DAMAGED_DATABASE_RESTORE_BACKUP</source>
      <translation>The tool database is damaged. Move the damaged file out of its folder, copy the backup, which holds the last good copy, to the damaged file's place and name, and start the program again.</translation>
    </message>
    <message>
      <source>DCT_MOT_DAMAGED_FILE</source>
      <translation>Damaged file:</translation>
    </message>
    <message>
      <source>DCT_MOT_DATABASE</source>
      <translation>Database</translation>
    </message>
    <message>
      <source>DCT_MOT_DATABASE_FILE_LOCATION</source>
      <translation>Database file location</translation>
    </message>
    <message>
      <source>DCT_MOT_DATA_BITS</source>
      <translation>Data bits</translation>
    </message>
    <message>
      <source>DCT_MOT_DATA_RATE</source>
      <translation>Data rate</translation>
    </message>
    <message>
      <source>DCT_MOT_DATE_SUPERIOR_OR_EQUALS_TODAY</source>
      <translation>The next maintenance date must be today or later.</translation>
    </message>
    <message>
      <source>DCT_MOT_DECODING_ERROR</source>
      <translation>The controller could not decode the request.</translation>
    </message>
    <message>
      <source>DCT_MOT_DEFAULT_VALUE</source>
      <translation>Default value</translation>
    </message>
    <message>
      <source>DCT_MOT_DEG</source>
      <translation>°</translation>
    </message>
    <message>
      <source>DCT_MOT_DELETE</source>
      <translation>Delete</translation>
    </message>
    <message>
      <source>DCT_MOT_DELETE_TOOL</source>
      <translation>Delete tool</translation>
    </message>
    <message>
      <source>DCT_MOT_DELETE_TOOL_QUESTION</source>
      <translation>Delete the tool %1 and its configuration from the tool database?</translation>
    </message>
    <message>
      <source>DCT_MOT_DELTA_TIMEOUT</source>
      <translation>The tool did not send the torque difference of the calibration in time: start the calibration again.</translation>
    </message>
    <message>
      <source>DCT_MOT_DHCP_ACTIVATION</source>
      <translation>DHCP activation</translation>
    </message>
    <message>
      <source>DCT_MOT_DHCP_IP_ADDRESS</source>
      <translation>DHCP IP address</translation>
    </message>
    <message>
      <source>DCT_MOT_DISCONNECTION_TIMEOUT</source>
      <translation>Disconnection timeout</translation>
    </message>
    <message>
      <source>DCT_MOT_DN_DOT_M</source>
      <translation>dN.m</translation>
    </message>
    <message>
      <source>DCT_MOT_DOCKED_TOOL_IS_OF_TYPE_PERCENT2_NOT_PERCENT1</source>
      <translation>The docked tool is of type %2, not of the selected entry's type %1: this entry is not sent to it. A Read reads the docked tool into an entry of type %2: the one with its serial number, else one without a serial number, else a new one. To use this entry, set its Tool type to %2, or dock a tool of type %1.</translation>
    </message>
    <message>
      <source>DCT_MOT_DOMAIN_NAME</source>
      <translation>Domain name</translation>
    </message>
    <message>
      <source>DCT_MOT_DOWNSHIFT_SPEED</source>
      <translation>Downshift speed</translation>
    </message>
    <message>
      <source>DCT_MOT_DUTCH</source>
      <translation>Dutch</translation>
    </message>
    <message>
      <source>DCT_MOT_EMBEDDED_SENSOR_SZ_15</source>
      <translation>Embedded sensor sz 15</translation>
    </message>
    <message>
      <source>DCT_MOT_EMPTY_LIST</source>
      <translation>No channel selected</translation>
    </message>
    <message>
      <source>DCT_MOT_ENABLED_CHANNELS</source>
      <translation>Enabled channels</translation>
    </message>
    <message>
      <source>DCT_MOT_ENCRYPTION_TYPE</source>
      <translation>Encryption type</translation>
    </message>
    <message>
      <source>DCT_MOT_ENGLISH</source>
      <translation>English</translation>
    </message>
    <message>
      <source>DCT_MOT_ENTER_PASSPHRASE</source>
      <translation>Enter passphrase</translation>
    </message>
    <message>
      <source>DCT_MOT_ENTER_TOOL_IDENTIFICATION</source>
      <translation>Enter tool identification</translation>
    </message>
    <message>
      <source>DCT_MOT_ENTRY_PERCENT1_OF_TYPE_PERCENT2</source>
      <translation>%1 (type %2)</translation>
    </message>
    <message>
      <source>DCT_MOT_ERASE</source>
      <translation>Erase</translation>
    </message>
    <message>
      <source>DCT_MOT_ERASE_EEPROM</source>
      <translation>Erase EEPROM</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_AT_COMMAND</source>
      <translation>Command refused by the Wi-Fi module:</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_CREATING_LOOSENING_PSET</source>
      <translation>The calibration could not create its loosening PSet on the tool: start the calibration again.</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_CREATING_TIGHTENING_PSET</source>
      <translation>The calibration could not create its tightening PSet on the tool: start the calibration again.</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_DURING_TRANSFER</source>
      <translation>The Wi-Fi module refused a command and the transfer stopped: check the Wi-Fi settings, then try again</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_FORBIDDEN_TOOL_TYPE_DIFFERENT</source>
      <translation>The docked tool is of another type</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_LOOSENING_SELECTION</source>
      <translation>The calibration's loosening PSet could not be selected on the tool: start the calibration again.</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_NO_TOOL_CONNECTED</source>
      <translation>No tool answers on the dock: put the tool on the dock, check that it is charged and switched on, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_PLATFORM_REQUIRED_SW_VERSION</source>
      <translation>Platform %1 requires software version %2</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_TOOL_CONFIGURATION_CORRUPTED</source>
      <translation>The tool's configuration is corrupted (wrong checksum): read again, or write the tool from the database.</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_TOOL_IDENTIFIER_ICOMPATIBLE</source>
      <translation>The tool identifier differs from the selected tool</translation>
    </message>
    <message>
      <source>DCT_MOT_ENTRY_NOW_HOLDS_THIS_TOOLS_SERIAL_NUMBER_PERCENT1</source>
      <translation>The entry %1 now holds this tool's serial number: its next Read finds this tool. The tool whose serial number the entry held before gets an entry of its own at its next Read.</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_TOOL_SERIAL_NUMBER_DIFFERENT</source>
      <translation>The tool serial number differs from the selected tool</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_TOOL_TYPE_INVALID</source>
      <translation>The docked tool is of a type this program does not know: it cannot be read here.</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_WHEN_INITIALISING_TOOL</source>
      <translation>The tool's Wi-Fi module did not switch to command mode</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_WHEN_OPENING_SERIAL_PORT</source>
      <translation>The dock's serial port could not be opened: check that the dock is plugged in and that no other program uses the port, then try again</translation>
    </message>
    <message>
      <source>DCT_MOT_ERROR_WHEN_SENDING_SOME_COMMANDS</source>
      <translation>The commands for the Wi-Fi module could not be prepared: check the Wi-Fi settings, then try again</translation>
    </message>
    <message>
      <source>DCT_MOT_ETHERNET_PROTOCOL</source>
      <translation>Ethernet protocol</translation>
    </message>
    <message>
      <source>DCT_MOT_EUROPE</source>
      <translation>Europe</translation>
    </message>
    <message>
      <source>DCT_MOT_EXIT</source>
      <translation>Exit</translation>
    </message>
    <message>
      <source>DCT_MOT_EXPORT</source>
      <translation>Export</translation>
    </message>
    <message>
      <source>DCT_MOT_FACTORY_RESET</source>
      <translation>Factory reset</translation>
    </message>
    <message>
      <source>DCT_MOT_FAILED_SAVE_ITEM_IN_DATABASE</source>
      <translation>The change could not be saved in the tool database: check that the disk is not full and that the database file can be written.</translation>
    </message>
    <message>
      <source>DCT_MOT_FIELDBUS</source>
      <translation>Fieldbus</translation>
    </message>
    <message>
      <source>DCT_MOT_FILE</source>
      <translation>File</translation>
    </message>
    <message>
      <source>DCT_MOT_FILE_%1_NOT_SAVED_%2</source>
      <translation>The file %1 was not saved: %2. A file already there is left as it was.</translation>
    </message>
    <message>
      <source>DCT_MOT_FILE_CANNOT_BE_READ_PERCENT1</source>
      <translation>Nothing was read: the file %1 cannot be opened. Check that it exists and that you may read it, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_FILE_CANNOT_BE_WRITTEN_PERCENT1</source>
      <translation>Nothing was saved: the file %1 cannot be written. Choose a folder you may write in, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_FILE_DOESNTEXIST</source>
      <translation>The database file does not exist.</translation>
    </message>
    <message>
      <source>DCT_MOT_FILE_EXIST_OVERWRITE_IT</source>
      <translation>The file %1 exists. Overwrite it?</translation>
    </message>
    <message>
      <source>DCT_MOT_FIRMWARE_LOAD_NOT_ENDED</source>
      <translation>The firmware load did not end</translation>
    </message>
    <message>
      <source>DCT_MOT_FIXTURE</source>
      <translation>Fixture</translation>
    </message>
    <message>
      <source>DCT_MOT_FLOW_CONTROL</source>
      <translation>Flow control</translation>
    </message>
    <message>
      <source>DCT_MOT_FOLLOWING_CHARACTERS_PROHIBITED</source>
      <translation>These characters are not allowed:</translation>
    </message>
    <message>
      <source>DCT_MOT_FOLLOWING_VALUES_PROHIBITED</source>
      <translation>These values are not allowed:</translation>
    </message>
    <message>
      <source>DCT_MOT_FORCE_DEFAULT_ATS_VALUES</source>
      <translation>Force default ATS values</translation>
    </message>
    <message>
      <source>DCT_MOT_FORMAT_NAND</source>
      <translation>Format NAND</translation>
    </message>
    <message>
      <source>DCT_MOT_FRENCH</source>
      <translation>French</translation>
    </message>
    <message>
      <source>DCT_MOT_FT_DOT_LB</source>
      <translation>ft.lb</translation>
    </message>
    <message>
      <source>DCT_MOT_GATEWAY</source>
      <translation>Gateway</translation>
    </message>
    <message>
      <source>DCT_MOT_GEAR_RATIO_ABOVE_ZERO</source>
      <translation>a gear ratio above 0</translation>
    </message>
    <message>
      <source>DCT_MOT_GEAR_RATIO</source>
      <translation>Gear ratio</translation>
    </message>
    <message>
      <source>DCT_MOT_GERMAN</source>
      <translation>German</translation>
    </message>
    <message>
      <source>DCT_MOT_HELP</source>
      <translation>Help</translation>
    </message>
    <message>
      <source>DCT_MOT_HIGH_TORQUE</source>
      <translation>High torque</translation>
    </message>
    <message>
      <source>DCT_MOT_HOSTNAME</source>
      <translation>Hostname</translation>
    </message>
    <message>
      <source>DCT_MOT_IDENTIFER_PERCENT1_ALREADY_EXIST</source>
      <translation>The identifier %1 already exists.</translation>
    </message>
    <message>
      <source>DCT_MOT_IDENTIFICATION_FAILED</source>
      <translation>The controller refused the identification: check the user and the password, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_IMPORT</source>
      <translation>Import</translation>
    </message>
    <message>
      <source>DCT_MOT_IMPOSSIBLE_TO_OPEN_HELP_FILE</source>
      <translation>The command %1 could not be started to open the user manual. Open the manual with a PDF viewer: it is the file %2</translation>
    </message>
    <message>
      <source>DCT_MOT_IMPOSSIBLE_TO_SET_THE_TOOL_PROTECTION</source>
      <translation>The tool's protection could not be set: run the update again.</translation>
    </message>
    <message>
      <source>DCT_MOT_IMPOSSIBLE_TO_WRITE_TOOL_FAMILY</source>
      <translation>The tool family could not be written to the tool: check the tool model, then run the update again.</translation>
    </message>
    <message>
      <source>DCT_MOT_INCORRECT_RUN_REVERSE_SPEED_DETECTED</source>
      <translation>The tool page's run reverse speed, %1 rpm, is outside the tool's speed range: on the tool page, enter a run reverse speed between %2 and %3 rpm.</translation>
    </message>
    <message>
      <source>DCT_MOT_INCORRECT_SPEED_VALUE_DETECTED</source>
      <translation>The PSet page's first speed, %1 rpm, is outside the tool's speed range: on the PSet page, enter a first speed between %2 and %3 rpm.</translation>
    </message>
    <message>
      <source>DCT_MOT_INCORRECT_TOOL_MAX_SPEED_DETECTED</source>
      <translation>The tool's maximum speed, %1 rpm, is outside the tool's speed range of %2 to %3 rpm: check the tool type, and the gear ratio on the Accessories page.</translation>
    </message>
    <message>
      <source>DCT_MOT_INFORMATION</source>
      <translation>Information</translation>
    </message>
    <message>
      <source>DCT_MOT_INIT_SERIAL_CONNECTION</source>
      <translation>Init serial connection</translation>
    </message>
    <message>
      <source>DCT_MOT_INIT_TOOL</source>
      <translation>Init tool</translation>
    </message>
    <message>
      <source>DCT_MOT_INTERVAL_VALUE_IS</source>
      <translation>In steps of %1</translation>
    </message>
    <message>
      <source>DCT_MOT_INVALID_CHARACTERS</source>
      <translation>Invalid characters</translation>
    </message>
    <message>
      <source>DCT_MOT_INVALID_PASS_PHRASE</source>
      <translation>The pass phrase does not open the PKCS#12 file: retry with the right pass phrase, or cancel.</translation>
    </message>
    <message>
      <source>DCT_MOT_INVERTER</source>
      <translation>Inverter</translation>
    </message>
    <message>
      <source>DCT_MOT_INVERTER_DESCRIPTION</source>
      <translation>(the accessory reverses the direction of rotation)</translation>
    </message>
    <message>
      <source>DCT_MOT_IN_DOT_LB</source>
      <translation>in.lb</translation>
    </message>
    <message>
      <source>DCT_MOT_IN_PROGRESS</source>
      <translation>In progress</translation>
    </message>
    <message>
      <source>DCT_MOT_IN_PROGRESS...</source>
      <translation>in progress...</translation>
    </message>
    <message>
      <source>DCT_MOT_IO_DEVICE_CONFIG_DOESNT_EXIST</source>
      <translation>The IO device configuration does not exist on the controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_IO_DEVICE_CONFIG_WRONG_PARAMETERS</source>
      <translation>The IO device configuration has wrong parameters: check them.</translation>
    </message>
    <message>
      <source>DCT_MOT_IO_IN_EXTERNAL_AP_PERCENT_1</source>
      <translation>IO in external AP %1</translation>
    </message>
    <message>
      <source>DCT_MOT_IS_CASE_SENSITIVE</source>
      <translation>Is case sensitive</translation>
    </message>
    <message>
      <source>DCT_MOT_ITALIAN</source>
      <translation>Italian</translation>
    </message>
    <message>
      <source>DCT_MOT_JAPAN</source>
      <translation>Japan</translation>
    </message>
    <message>
      <source>DCT_MOT_JAPONESE</source>
      <translation>Japanese</translation>
    </message>
    <message>
      <source>DCT_MOT_JOG</source>
      <translation>Jog</translation>
    </message>
    <message>
      <source>DCT_MOT_KG_DOT_CM</source>
      <translation>kg.cm</translation>
    </message>
    <message>
      <source>DCT_MOT_KG_DOT_M</source>
      <translation>kg.m</translation>
    </message>
    <message>
      <source>DCT_MOT_KOREAN</source>
      <translation>Korean</translation>
    </message>
    <message>
      <source>DCT_MOT_KT_IS_NULL</source>
      <translation>The tool's torque constant (Kt) is 0: check the tool's motor parameters before calibrating.</translation>
    </message>
    <message>
      <source>DCT_MOT_KVR7_INTERNAL_ERROR</source>
      <translation>Internal error of the controller, code</translation>
    </message>
    <message>
      <source>DCT_MOT_KVRMATIX</source>
      <translation>KVRMATIX</translation>
    </message>
    <message>
      <source>DCT_MOT_LANGUAGE</source>
      <translation>Language</translation>
    </message>
    <message>
      <source>DCT_MOT_LAST_MODIFICATION_DATE</source>
      <translation>Last modification date</translation>
    </message>
    <message>
      <source>DCT_MOT_LAST_WRITE_DID_NOT_FINISH_WRITE_WHOLE_TOOL</source>
      <translation>The last Write to this tool did not finish: the tool may hold only part of the new configuration. Nothing was written now. Write the whole configuration (Write) first.</translation>
    </message>
    <message>
      <source>DCT_MOT_LAST_WRITE_TO_TOOL_DID_NOT_FINISH</source>
      <translation>The last Write to this tool did not finish: the tool may hold only part of the new configuration. Nothing was read into the tool list. Write the tool again.</translation>
    </message>
    <message>
      <source>DCT_MOT_LINK_ADAPTATION</source>
      <translation>Link adaptation</translation>
    </message>
    <message>
      <source>DCT_MOT_LIST_FILE</source>
      <translation>List file</translation>
    </message>
    <message>
      <source>DCT_MOT_LOAD_DATABASE</source>
      <translation>Load database</translation>
    </message>
    <message>
      <source>DCT_MOT_LOAD_FROM_FILE</source>
      <translation>Load from file</translation>
    </message>
    <message>
      <source>DCT_MOT_LOCK_TOOL_AT_DISCONNECTION</source>
      <translation>Lock tool at disconnection</translation>
    </message>
    <message>
      <source>DCT_MOT_LOG</source>
      <translation>Log</translation>
    </message>
    <message>
      <source>DCT_MOT_LOGS</source>
      <translation>Logs</translation>
    </message>
    <message>
      <source>DCT_MOT_LOOKING_FOR_THE_DOCK</source>
      <translation>Looking for the dock: the Read starts once it is found.</translation>
    </message>
    <message>
      <source>DCT_MOT_LOOPBACK_ADDRESS</source>
      <translation>This is a loopback address: enter another one.</translation>
    </message>
    <message>
      <source>DCT_MOT_LOOSENING_END_TIGHTENING</source>
      <translation>Loosening end tightening</translation>
    </message>
    <message>
      <source>DCT_MOT_LOOSENING_TIMEOUT</source>
      <translation>The calibration's loosening was not done in time: start the calibration again and run the loosening when the tool asks for it.</translation>
    </message>
    <message>
      <source>DCT_MOT_MAINTENANCE_ALERT</source>
      <translation>Maintenance alert</translation>
    </message>
    <message>
      <source>DCT_MOT_MAINTENANCE_SUB_COUNTER_THRESHOLD</source>
      <translation>Sub counter of the maintenance alert</translation>
    </message>
    <message>
      <source>DCT_MOT_MAKE_SURE_THE_KVR7_SERVER_IS_RUNNING</source>
      <translation>Make sure the KVR7 server is running</translation>
    </message>
    <message>
      <source>DCT_MOT_MINIMUM_SIZE</source>
      <translation>Minimum size: %1</translation>
    </message>
    <message>
      <source>DCT_MOT_MINIMUM_abbr</source>
      <translation>Min.</translation>
    </message>
    <message>
      <source>DCT_MOT_MIN_NB_TURNS_BEFORE_CLUTCHING</source>
      <translation>Min nb turns before clutching</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_BACKUP_MODE_KIND_1</source>
      <translation>Feature module backup mode</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_BACKUP_MODE_KIND_2</source>
      <translation>Feature module backup mode</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_BACKUP_MODE_KIND_3</source>
      <translation>Feature module backup mode</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_COMPARE_KIND_1</source>
      <translation>Compare with the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_COMPARE_KIND_2</source>
      <translation>Compare with the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_COMPARE_KIND_3</source>
      <translation>Compare with the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_MISSING_KIND_1</source>
      <translation>No feature module is fitted: fit the controller's feature module.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_MISSING_KIND_2</source>
      <translation>No feature module is fitted: fit the controller's feature module.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_MISSING_KIND_3</source>
      <translation>No feature module is fitted: fit the controller's feature module.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_NONE_OR_WRONG_PROTOCOL_KIND_1</source>
      <translation>No feature module, or one with the wrong protocol: fit the module made for this controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_NONE_OR_WRONG_PROTOCOL_KIND_2</source>
      <translation>No feature module, or one with the wrong protocol: fit the module made for this controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_NONE_OR_WRONG_PROTOCOL_KIND_3</source>
      <translation>No feature module, or one with the wrong protocol: fit the module made for this controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_OPTIONS_KIND_1</source>
      <translation>Feature module options</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_OPTIONS_KIND_2</source>
      <translation>Feature module options</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_OPTIONS_KIND_3</source>
      <translation>Feature module options</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_TRANSFER_FROM_KIND_1</source>
      <translation>Transfer from the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_TRANSFER_FROM_KIND_2</source>
      <translation>Transfer from the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_TRANSFER_FROM_KIND_3</source>
      <translation>Transfer from the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_TRANSFER_KIND_1</source>
      <translation>Feature module transfer</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_TRANSFER_KIND_2</source>
      <translation>Feature module transfer</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_TRANSFER_KIND_3</source>
      <translation>Feature module transfer</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_TRANSFER_TO_KIND_1</source>
      <translation>Transfer to the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_TRANSFER_TO_KIND_2</source>
      <translation>Transfer to the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_TRANSFER_TO_KIND_3</source>
      <translation>Transfer to the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_USE_MODULE_KIND_1</source>
      <translation>Use the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_USE_MODULE_KIND_2</source>
      <translation>Use the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_USE_MODULE_KIND_3</source>
      <translation>Use the feature module</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_WRONG_MODULE_NEEDED_KIND_1</source>
      <translation>Another feature module is needed: fit the module made for this controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_WRONG_MODULE_NEEDED_KIND_2</source>
      <translation>Another feature module is needed: fit the module made for this controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_WRONG_MODULE_NEEDED_KIND_3</source>
      <translation>Another feature module is needed: fit the module made for this controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_WRONG_TYPE_KIND_1</source>
      <translation>The feature module is of the wrong type: fit the module made for this controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_WRONG_TYPE_KIND_2</source>
      <translation>The feature module is of the wrong type: fit the module made for this controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_WRONG_TYPE_KIND_3</source>
      <translation>The feature module is of the wrong type: fit the module made for this controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_WRONG_VERSION_KIND_1</source>
      <translation>The feature module has the wrong version: fit a module of the version this controller needs.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_WRONG_VERSION_KIND_2</source>
      <translation>The feature module has the wrong version: fit a module of the version this controller needs.</translation>
    </message>
    <message>
      <source>DCT_MOT_MODULE_WRONG_VERSION_KIND_3</source>
      <translation>The feature module has the wrong version: fit a module of the version this controller needs.</translation>
    </message>
    <message>
      <source>DCT_MOT_MOTOR_CONTROL</source>
      <translation>Motor control</translation>
    </message>
    <message>
      <source>DCT_MOT_MSEC</source>
      <translation>ms</translation>
    </message>
    <message>
      <source>DCT_MOT_MUST_BE_GREATER_OR_EQUAL_AND_MUST_BE_LESS_OR_EQUAL</source>
      <translation>Must be greater than or equal to %1 and less than or equal to %2</translation>
    </message>
    <message>
      <source>DCT_MOT_NB_TURNS</source>
      <translation>Nb turns</translation>
    </message>
    <message>
      <source>DCT_MOT_NETWORK_CONFIGURATION</source>
      <translation>Network configuration</translation>
    </message>
    <message>
      <source>DCT_MOT_NETWORK_NAME_SSID</source>
      <translation>Network name SSID</translation>
    </message>
    <message>
      <source>DCT_MOT_NEW_DATABASE_FOLDER_ADVICE</source>
      <translation>To start the program, make %1 writable for this user, or run it from a copy of %2 that this user can write.</translation>
    </message>
    <message>
      <source>DCT_MOT_NEW_DATABASE_NOT_COPIED</source>
      <translation>No tool database could be made: the empty database %1 could not be copied to %2.</translation>
    </message>
    <message>
      <source>DCT_MOT_NEW_DATABASE_TEMPLATE_MISSING</source>
      <translation>The empty database is missing from the program's folder: install the program again.</translation>
    </message>
    <message>
      <source>DCT_MOT_NEW_TOOL</source>
      <translation>New tool</translation>
    </message>
    <message>
      <source>DCT_MOT_NEXT_MAINTENANCE_DATE</source>
      <translation>Next maintenance date</translation>
    </message>
    <message>
      <source>DCT_MOT_NOK</source>
      <translation>NOK</translation>
    </message>
    <message>
      <source>DCT_MOT_NONE</source>
      <translation>None</translation>
    </message>
    <message>
      <source>DCT_MOT_NON_ROUTABLE_ADDRESS</source>
      <translation>This address cannot be routed: enter another one.</translation>
    </message>
    <message>
      <source>DCT_MOT_NOTHING_READ_FILE_PERCENT1_HOLDS_PERCENT2_NO_ENTRY_HOLDS</source>
      <translation>Nothing was read: the file %1 holds a value that no entry of the program can hold (%2). Choose another file.</translation>
    </message>
    <message>
      <source>DCT_MOT_NOTHING_READ_NEW_ENTRY_NOT_STORED</source>
      <translation>Nothing was read: the tool database did not take a new entry for the docked tool. Check that the disk is not full and that the database file can be written, then press Read again.</translation>
    </message>
    <message>
      <source>DCT_MOT_NOTHING_READ_TOOL_HOLDS_PERCENT1_NO_ENTRY_HOLDS</source>
      <translation>Nothing was read into the tool list: the tool holds a value that no entry of the program can hold (%1). Check the tool, or write it (Write) from its entry in the tool list.</translation>
    </message>
    <message>
      <source>DCT_MOT_NOT_FOUND_EXCLAMATIONMARK</source>
      <translation>was not found: check that the file is complete and in its place, or install the program again.</translation>
    </message>
    <message>
      <source>DCT_MOT_NOT_STARTED</source>
      <translation>Not started</translation>
    </message>
    <message>
      <source>DCT_MOT_NO_DATE_STORED</source>
      <translation>none</translation>
    </message>
    <message>
      <source>DCT_MOT_NO_DELTA_REPORT</source>
      <translation>The tool sent no torque difference for the calibration: start the calibration again.</translation>
    </message>
    <message>
      <source>DCT_MOT_NO_DOCK_PORT_FOUND</source>
      <translation>No dock found: plug in the dock (on Debian, your user must be in the dialout group to use it).</translation>
    </message>
    <message>
      <source>DCT_MOT_NO_FREE_PSET</source>
      <translation>The tool has no free PSet for the calibration: delete a PSet from the tool, then start the calibration again.</translation>
    </message>
    <message>
      <source>DCT_MOT_NO_RESPONSE</source>
      <translation>The controller did not answer: check the connection, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_NO_STOP</source>
      <translation>No stop</translation>
    </message>
    <message>
      <source>DCT_MOT_NO_TIME_ACCELERATION_RAMP_UP</source>
      <translation>No time acceleration ramp up</translation>
    </message>
    <message>
      <source>DCT_MOT_NO_TIME_BETWEEN_TWO_TIGHTENINGS</source>
      <translation>No time between two tightenings</translation>
    </message>
    <message>
      <source>DCT_MOT_NO_TOOL_CONNECTED</source>
      <translation>No tool is connected to the controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_NUMBER_OF_TIGHTENING_IS_0</source>
      <translation>The number of tightenings of the calibration is 0: enter at least 1.</translation>
    </message>
    <message>
      <source>DCT_MOT_NUMBER_OF_TIGHTENING_IS_TOO_HIGH</source>
      <translation>The number of tightenings of the calibration is too high: enter a smaller number.</translation>
    </message>
    <message>
      <source>DCT_MOT_N_DOT_CM</source>
      <translation>N.cm</translation>
    </message>
    <message>
      <source>DCT_MOT_N_DOT_M</source>
      <translation>N.m</translation>
    </message>
    <message>
      <source>DCT_MOT_N_SLASH_A</source>
      <translation>N/A</translation>
    </message>
    <message>
      <source>DCT_MOT_OFF</source>
      <translation>Off</translation>
    </message>
    <message>
      <source>DCT_MOT_OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>DCT_MOT_OK_FASTENING_COUNTER</source>
      <translation>OK fastening counter</translation>
    </message>
    <message>
      <source>DCT_MOT_ON</source>
      <translation>On</translation>
    </message>
    <message>
      <source>DCT_MOT_ONLY_ALPHANUMERIC_CHARACTERS_ACCEPTED</source>
      <translation>Only alphanumeric characters accepted</translation>
    </message>
    <message>
      <source>DCT_MOT_OPEN_CROWFOOT</source>
      <translation>Open crowfoot</translation>
    </message>
    <message>
      <source>DCT_MOT_OPEN_DATABASE</source>
      <translation>Open database</translation>
    </message>
    <message>
      <source>DCT_MOT_OPEN_PROTOCOL</source>
      <translation>Open protocol</translation>
    </message>
    <message>
      <source>DCT_MOT_OR</source>
      <translation>Or</translation>
    </message>
    <message>
      <source>DCT_MOT_OVERWRITE</source>
      <translation>Overwrite</translation>
    </message>
    <message>
      <source>DCT_MOT_OVIK_3_SPEEDS</source>
      <translation>O-Vik 3 speeds</translation>
    </message>
    <message>
      <source>DCT_MOT_OZ_DOT_IN</source>
      <translation>oz.in</translation>
    </message>
    <message>
      <source>DCT_MOT_PACKAGE_NOT_FOR_TOOL</source>
      <translation>The package does not fit the docked tool</translation>
    </message>
    <message>
      <source>DCT_MOT_PARAMETERS_CHANGED_PLEASE_ENTER_NEW_SECURITY_KEY</source>
      <translation>The network settings have changed: enter the security key again.</translation>
    </message>
    <message>
      <source>DCT_MOT_PARAMETER_NOT_WRITABLE</source>
      <translation>This parameter cannot be written.</translation>
    </message>
    <message>
      <source>DCT_MOT_PARITY</source>
      <translation>Parity</translation>
    </message>
    <message>
      <source>DCT_MOT_PARSE_ERROR_AT_LINE</source>
      <translation>The file is not valid XML and cannot be used; the first error is at line</translation>
    </message>
    <message>
      <source>DCT_MOT_PASSPHRASE</source>
      <translation>Passphrase</translation>
    </message>
    <message>
      <source>DCT_MOT_PASTE</source>
      <translation>Paste</translation>
    </message>
    <message>
      <source>DCT_MOT_PERSIAN</source>
      <translation>Persian</translation>
    </message>
    <message>
      <source>DCT_MOT_PISTOL</source>
      <translation>Pistol</translation>
    </message>
    <message>
      <source>DCT_MOT_PLEASE_CHECK_THE_HOST_NAME_AND_PORT_SETTINGS</source>
      <translation>Please check the host name and port settings</translation>
    </message>
    <message>
      <source>DCT_MOT_PLEASE_FIX_WRONG_VALUES</source>
      <translation>The limits are wrong (the lower one is above the upper one, or both are equal): correct them.</translation>
    </message>
    <message>
      <source>DCT_MOT_PLEASE_INSTALL_PDF_READER</source>
      <translation>The user manual opens with the command %1, which is not installed. On Debian it comes with the package xdg-utils (sudo apt-get install xdg-utils), and a PDF viewer is needed too. You can also open the manual with any PDF viewer: it is the file %2</translation>
    </message>
    <message>
      <source>DCT_MOT_POLISH</source>
      <translation>Polish</translation>
    </message>
    <message>
      <source>DCT_MOT_PORTUGESE</source>
      <translation>Portuguese</translation>
    </message>
    <message>
      <source>DCT_MOT_PORT_ALREADY_USED</source>
      <translation>The dock's port could not be opened: another program may be using it, or this user may have no access to it (on Debian, the dialout group). Close the other program or get access, then try again</translation>
    </message>
    <message>
      <source>DCT_MOT_PRIVATE_KEY_NOT_PRESENT_IN_P12</source>
      <translation>The PKCS#12 file holds no private key: choose a file that holds the client certificate with its key.</translation>
    </message>
    <message>
      <source>DCT_MOT_PSET</source>
      <translation>PSet</translation>
    </message>
    <message>
      <source>DCT_MOT_PSET_ALREADY_EXISTS</source>
      <translation>A PSet with this number already exists on the controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_PSET_DIR_NOT_CREATED</source>
      <translation>The controller could not create the PSet folder.</translation>
    </message>
    <message>
      <source>DCT_MOT_PSET_NOT_FOUND</source>
      <translation>The PSet was not found on the controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_PSET_SELECTION_ERROR</source>
      <translation>The calibration's PSet could not be selected on the tool: start the calibration again.</translation>
    </message>
    <message>
      <source>DCT_MOT_PSET_UNKNOWN</source>
      <translation>The controller does not know this PSet.</translation>
    </message>
    <message>
      <source>DCT_MOT_PULSE_UNIT_SZ_1</source>
      <translation>Pulse unit sz 1</translation>
    </message>
    <message>
      <source>DCT_MOT_QUALITY_OF_SERVICE</source>
      <translation>Quality of service</translation>
    </message>
    <message>
      <source>DCT_MOT_RADIO_BAND</source>
      <translation>Radio band</translation>
    </message>
    <message>
      <source>DCT_MOT_READ</source>
      <translation>Read</translation>
    </message>
    <message>
      <source>DCT_MOT_READ_FROM_TOOL</source>
      <translation>Read from tool</translation>
    </message>
    <message>
      <source>DCT_MOT_READ_INTO_NEW_ENTRY_BESIDE_SAME_SERIAL_NUMBER</source>
      <translation>The docked %1, serial number %2, is read into a new entry, %3: a Read takes only an entry of the docked tool's type, and the entry of the same serial number is of another type: %4.</translation>
    </message>
    <message>
      <source>DCT_MOT_READ_SUPERVISOR_STATUS</source>
      <translation>Read supervisor status</translation>
    </message>
    <message>
      <source>DCT_MOT_READ_TOOL_CONFIGURATION_FROM_S_RECORD_FILE</source>
      <translation>Read a tool configuration from an S-record file</translation>
    </message>
    <message>
      <source>DCT_MOT_READ_TOOL_WHOSE_LAST_WRITE_DID_NOT_FINISH</source>
      <translation>The last Write to this tool did not finish: the tool may hold part of a new configuration beside its former one. What it holds was read into this new entry as it is. Check it on the pages, then write the tool (Write) to make it whole again.</translation>
    </message>
    <message>
      <source>DCT_MOT_READ_TOOL_WHOSE_LAST_WRITE_DID_NOT_FINISH_ZONE_DAMAGED</source>
      <translation>The last Write to this tool stopped inside its application zone (comment and maintenance settings), which was only partly written: each of its values is the new one or the former one. What the tool holds was read into this new entry as it is. Check the comment and its date, the sub counter and its reset date, the next maintenance date, the maintenance alert's sub counter and the cross thread prevention on the pages, then write the tool (Write) to make it whole again.</translation>
    </message>
    <message>
      <source>DCT_MOT_READ_TOOL_WHOSE_LAST_WRITE_DID_NOT_FINISH_ZONE_DAMAGED_DEFAULTS</source>
      <translation>The last Write to this tool stopped inside its application zone (comment and maintenance settings), which was only partly written: each of its values is the new one or the former one. What the tool holds was read into this new entry as it is, but for these values, which were out of their range and are the tool type's defaults: %1. Check the comment and its date, the sub counter and its reset date, the next maintenance date, the maintenance alert's sub counter and the cross thread prevention on the pages, then write the tool (Write) to make it whole again.</translation>
    </message>
    <message>
      <source>DCT_MOT_REGULATORY_DOMAIN</source>
      <translation>Regulatory domain</translation>
    </message>
    <message>
      <source>DCT_MOT_REGULATORY_DOMAIN_FILTER</source>
      <translation>Regulatory domain filter</translation>
    </message>
    <message>
      <source>DCT_MOT_REHIT_PREVENTION</source>
      <translation>Rehit prevention</translation>
    </message>
    <message>
      <source>DCT_MOT_REINDEX_POWER</source>
      <translation>Reindex power</translation>
    </message>
    <message>
      <source>DCT_MOT_REINDEX_SPEED</source>
      <translation>Reindex speed</translation>
    </message>
    <message>
      <source>DCT_MOT_REMOTE_PEER_NUMBER</source>
      <translation>Remote peer number</translation>
    </message>
    <message>
      <source>DCT_MOT_REPORT_ALREADY_ACTIVATED</source>
      <translation>This report is already activated on the controller.</translation>
    </message>
    <message>
      <source>DCT_MOT_REQUEST_IN_PROGRESS</source>
      <translation>Another request is in progress: wait for it to end, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_REQUEST_NO_ERROR</source>
      <translation>The tool carried out the request.</translation>
    </message>
    <message>
      <source>DCT_MOT_RESERVED_FOR_TPM0</source>
      <translation>This address is reserved for TPM0: enter another one.</translation>
    </message>
    <message>
      <source>DCT_MOT_RESERVED_FOR_TPM1</source>
      <translation>This address is reserved for TPM1: enter another one.</translation>
    </message>
    <message>
      <source>DCT_MOT_RESERVED_FOR_WORKGROUP</source>
      <translation>This address is reserved for the workgroup: enter another one.</translation>
    </message>
    <message>
      <source>DCT_MOT_RESET_ALL_WATCHDOG</source>
      <translation>Reset all watchdog</translation>
    </message>
    <message>
      <source>DCT_MOT_RESET_DATE</source>
      <translation>Reset date</translation>
    </message>
    <message>
      <source>DCT_MOT_RESET_SUB_COUNTER</source>
      <translation>Reset sub counter</translation>
    </message>
    <message>
      <source>DCT_MOT_RESTARTING_TOOL</source>
      <translation>Restarting tool</translation>
    </message>
    <message>
      <source>DCT_MOT_RESTART_CONNECTION</source>
      <translation>Restart connection</translation>
    </message>
    <message>
      <source>DCT_MOT_RESULT_ONLY_AFTER_CLUTCH</source>
      <translation>Result only after clutch</translation>
    </message>
    <message>
      <source>DCT_MOT_RETRY_NO</source>
      <translation>Retry no</translation>
    </message>
    <message>
      <source>DCT_MOT_REVERSE_MODE</source>
      <translation>Reverse mode</translation>
    </message>
    <message>
      <source>DCT_MOT_REVERSE_ONCE</source>
      <translation>Reverse once</translation>
    </message>
    <message>
      <source>DCT_MOT_ROAMING_THRESHOLD</source>
      <translation>Roaming threshold</translation>
    </message>
    <message>
      <source>DCT_MOT_ROMANIAN</source>
      <translation>Romanian</translation>
    </message>
    <message>
      <source>DCT_MOT_ROWS_AND_MORE</source>
      <translation>%1 and %2 more</translation>
    </message>
    <message>
      <source>DCT_MOT_ROW_ON_PAGE</source>
      <translation>%1 (%2 page)</translation>
    </message>
    <message>
      <source>DCT_MOT_RPM</source>
      <translation>rpm</translation>
    </message>
    <message>
      <source>DCT_MOT_RUNDOWN_NB_TURNS</source>
      <translation>Rundown nb turns</translation>
    </message>
    <message>
      <source>DCT_MOT_RUNDOWN_SPEED</source>
      <translation>Rundown speed</translation>
    </message>
    <message>
      <source>DCT_MOT_RUNREVERSE_ONLY</source>
      <translation>Run reverse only</translation>
    </message>
    <message>
      <source>DCT_MOT_RUN_REVERSE_SPEED</source>
      <translation>Run reverse speed</translation>
    </message>
    <message>
      <source>DCT_MOT_RUN_REVERSE_TIMEOUT</source>
      <translation>Run reverse timeout</translation>
    </message>
    <message>
      <source>DCT_MOT_RUSSIAN</source>
      <translation>Russian</translation>
    </message>
    <message>
      <source>DCT_MOT_SAVE_TOOL_CONFIGURATION_AS_INI_FILE</source>
      <translation>Save the tool configuration as an INI file</translation>
    </message>
    <message>
      <source>DCT_MOT_SAVE_TOOL_CONFIGURATION_AS_S_RECORD_FILE</source>
      <translation>Save the tool configuration as an S-record file</translation>
    </message>
    <message>
      <source>DCT_MOT_SEARCH</source>
      <translation>Search</translation>
    </message>
    <message>
      <source>DCT_MOT_SEATING_DETECTION</source>
      <translation>Seating detection</translation>
    </message>
    <message>
      <source>DCT_MOT_SEC</source>
      <translation>s</translation>
    </message>
    <message>
      <source>DCT_MOT_SECOND_ACCELERATION_RAMP_UP</source>
      <translation>%1 s acceleration ramp-up</translation>
    </message>
    <message>
      <source>DCT_MOT_SECOND_BETWEEN_TWO_TIGHTENINGS</source>
      <translation>%1 s between two tightenings</translation>
    </message>
    <message>
      <source>DCT_MOT_SECURITY</source>
      <translation>Security</translation>
    </message>
    <message>
      <source>DCT_MOT_SECURITY_KEY</source>
      <translation>Security key</translation>
    </message>
    <message>
      <source>DCT_MOT_SECURITY_TYPE</source>
      <translation>Security type</translation>
    </message>
    <message>
      <source>DCT_MOT_SELECTION</source>
      <translation>Selection</translation>
    </message>
    <message>
      <source>DCT_MOT_SELECT_ALL</source>
      <translation>Select all</translation>
    </message>
    <message>
      <source>DCT_MOT_SELECT_CHANNELS</source>
      <translation>Select channels</translation>
    </message>
    <message>
      <source>DCT_MOT_SELECT_PARAMETER</source>
      <translation>Select parameter</translation>
    </message>
    <message>
      <source>DCT_MOT_SELECT_RADIO_BAND</source>
      <translation>Select radio band</translation>
    </message>
    <message>
      <source>DCT_MOT_SELECT_TOOL_IDENTIFICATION</source>
      <translation>Select tool identification</translation>
    </message>
    <message>
      <source>DCT_MOT_SELFTAP</source>
      <translation>Selftap</translation>
    </message>
    <message>
      <source>DCT_MOT_SERIAL_NUMBER</source>
      <translation>Serial number</translation>
    </message>
    <message>
      <source>DCT_MOT_SERVER_IP_ADDRESS</source>
      <translation>Server IP address</translation>
    </message>
    <message>
      <source>DCT_MOT_SESSION_ALREADY_CLOSED</source>
      <translation>The session with the controller is already closed.</translation>
    </message>
    <message>
      <source>DCT_MOT_SESSION_ALREADY_EXISTS</source>
      <translation>A session with the controller is already open.</translation>
    </message>
    <message>
      <source>DCT_MOT_SESSION_NOT_OPEN</source>
      <translation>No session is open with the controller: connect again.</translation>
    </message>
    <message>
      <source>DCT_MOT_SETTINGS_FILE_LEFT</source>
      <translation>The settings file %1 cannot be read in full (%2). The file is left as it is: mend or remove it. Until then, changes to the settings are not saved.</translation>
    </message>
    <message>
      <source>DCT_MOT_SETTINGS_FILE_MALFORMED</source>
      <translation>a line of it is malformed</translation>
    </message>
    <message>
      <source>DCT_MOT_SETTINGS_FILE_NOT_READ</source>
      <translation>The settings file %1 holds a value that cannot be read, and it could not be renamed. It was not read and is left as it is: the default settings are used, and changes to them are not saved. Mend or remove the file.</translation>
    </message>
    <message>
      <source>DCT_MOT_SETTINGS_FILE_SET_ASIDE</source>
      <translation>The settings file %1 holds a value that cannot be read. It was not read: the default settings are used. The file is kept, unchanged, as %2.</translation>
    </message>
    <message>
      <source>DCT_MOT_SETTINGS_FILE_VALUES_LEFT_OUT</source>
      <translation>The settings file %1 held values that cannot be read: %2. They were left out and take their defaults; every other setting was kept. The file as it was is kept, unchanged, as %3.</translation>
    </message>
    <message>
      <source>DCT_MOT_SET_ALERT_TRIGGER</source>
      <translation>Set alert trigger</translation>
    </message>
    <message>
      <source>DCT_MOT_SET_COMMENT</source>
      <translation>Set comment</translation>
    </message>
    <message>
      <source>DCT_MOT_SET_DEFAULT_ATS_VALUES</source>
      <translation>Set default ATS values</translation>
    </message>
    <message>
      <source>DCT_MOT_SET_POWER_MODE</source>
      <translation>Set power mode</translation>
    </message>
    <message>
      <source>DCT_MOT_SHARED_SECRET</source>
      <translation>Shared secret</translation>
    </message>
    <message>
      <source>DCT_MOT_SHOULD_BE_GREATER_OR_EQUAL_AND_SHOULD_BE_LESS_OR_EQUAL</source>
      <translation>Should be greater than or equal to %1 and less than or equal to %2</translation>
    </message>
    <message>
      <source>DCT_MOT_SHOULD_HAVE_MINIMUM_AND_MAXIMUM_OF_CHARACTERS</source>
      <translation>should have at least %1 and at most %2 characters</translation>
    </message>
    <message>
      <source>DCT_MOT_SHOW_CHARACTERS</source>
      <translation>Show characters</translation>
    </message>
    <message>
      <source>DCT_MOT_SHOW_SECURITY_KEY</source>
      <translation>Show security key</translation>
    </message>
    <message>
      <source>DCT_MOT_SLOVAKIAN</source>
      <translation>Slovak</translation>
    </message>
    <message>
      <source>DCT_MOT_SPANISH</source>
      <translation>Spanish</translation>
    </message>
    <message>
      <source>DCT_MOT_SPEED</source>
      <translation>Speed</translation>
    </message>
    <message>
      <source>DCT_MOT_SPEED_CONTROL</source>
      <translation>Speed control</translation>
    </message>
    <message>
      <source>DCT_MOT_START_UP_NB_TURNS</source>
      <translation>Start up nb turns</translation>
    </message>
    <message>
      <source>DCT_MOT_START_UP_SPEED</source>
      <translation>Start up speed</translation>
    </message>
    <message>
      <source>DCT_MOT_STATIC_ADDITIONAL_SENSOR</source>
      <translation>Static additional sensor</translation>
    </message>
    <message>
      <source>DCT_MOT_STATIC_IP_ADDRESS</source>
      <translation>Static IP address</translation>
    </message>
    <message>
      <source>DCT_MOT_STATUS_BAR_MESSAGE_BLOCK_IF_FIFO_IS_FULL_DISABLED</source>
      <translation>The tool keeps tightening when its result memory is full: results that do not fit in it are lost.</translation>
    </message>
    <message>
      <source>DCT_MOT_STATUS_BAR_MESSAGE_BLOCK_IF_FIFO_IS_FULL_ENABLED</source>
      <translation>The tool stops tightening when its result memory is full, until its results are read.</translation>
    </message>
    <message>
      <source>DCT_MOT_STEPS</source>
      <translation>Steps</translation>
    </message>
    <message>
      <source>DCT_MOT_STEPS_SKIPPED</source>
      <translation>Steps were skipped by the debug settings</translation>
    </message>
    <message>
      <source>DCT_MOT_STOPPED_BY_USER</source>
      <translation>Stopped by user</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_BITS</source>
      <translation>Stop bits</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MAX</source>
      <translation>Aborted: the torque rose faster than the highest allowed torque rate.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_ABORT_TORQUE_RATE_MIN</source>
      <translation>Aborted: the torque rose more slowly than the lowest allowed torque rate.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_ACTION_ON_NOK</source>
      <translation>Stopped by the action set for a NOK result.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_ANGLE_ABORT</source>
      <translation>Aborted: the angle went past its abort limit.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_ANGLE_STOP</source>
      <translation>Stopped normally: the target angle was reached.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_CMAX</source>
      <translation>Stopped: the motor reached its highest current (CMAX).</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_CONSISTENCY_ERROR</source>
      <translation>Stopped: the tool found its measurements inconsistent.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_DCY</source>
      <translation>Stopped by the DCY limit of the step.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_END_NOT_REACHED</source>
      <translation>Stopped before the end of the program was reached.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_EXTERNAL</source>
      <translation>Stopped from outside the tool (the operator released the trigger or an external stop was given).</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_EXTERNAL_STEP</source>
      <translation>Stopped from outside the tool during a step.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_GYRO_LIMIT</source>
      <translation>Stopped: the tool turned in the operator's hand beyond the gyroscope's limit.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_HW_FAILURE</source>
      <translation>Stopped by a hardware fault of the tool: have the tool checked.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_INTERNAL</source>
      <translation>Stopped by the tool itself.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_LOCATING_SYSTEM</source>
      <translation>Stopped by the locating system: the tool was not at an allowed place.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_MAX_TORQUE</source>
      <translation>Stopped: the tool's highest torque was reached.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_MONITORING_NOK</source>
      <translation>Stopped: a monitoring of the step was NOK.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_NO_RESULT</source>
      <translation>Stopped without a result.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_NULL_TORQUE_RATE_REF</source>
      <translation>Stopped: the reference torque rate was zero.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_OVERALL_ANGLE_MAX</source>
      <translation>Stopped: the overall angle went past its highest value.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_OVER_SPEED</source>
      <translation>Stopped: the motor ran faster than allowed.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_PSET_CORRUPTED</source>
      <translation>Stopped: the PSet in the tool is damaged; write the tool's configuration again.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_REDUNDANCY_ERROR</source>
      <translation>Stopped: the tool's two torque measurements disagree.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_REHIT</source>
      <translation>Stopped: the fastener was already tightened (rehit).</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_RFASTENER_LIMIT</source>
      <translation>Stopped at the fastener's limit.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_SETTINGS</source>
      <translation>Stopped by the tool's settings.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_SLIPOFF</source>
      <translation>Stopped: the tool slipped off the fastener.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_STICKSLIP</source>
      <translation>Stopped: the fastener stuck and slipped (stick-slip).</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_SYNCHRO_TIMEOUT</source>
      <translation>Stopped: the synchronisation with the other spindles timed out.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_TIMEOUT</source>
      <translation>Stopped: the step took longer than its time limit.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_TIME_STOP</source>
      <translation>Stopped normally: the step's time was reached.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_TOOL_DISCONNECTED</source>
      <translation>Stopped: the tool was disconnected.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_TORQUE_ABORT</source>
      <translation>Aborted: the torque went past its abort limit.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_TORQUE_STOP</source>
      <translation>Stopped normally: the target torque was reached.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_UNDER_THRESHOLD</source>
      <translation>Stopped before the torque reached the threshold.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_UNKNOWN</source>
      <translation>Stopped for a reason the tool did not give.</translation>
    </message>
    <message>
      <source>DCT_MOT_STOP_SOURCE_YIELDPOINT_REACHED</source>
      <translation>Stopped normally: the yield point was reached.</translation>
    </message>
    <message>
      <source>DCT_MOT_STORED_VALUE_KEPT</source>
      <translation>Stored value, kept until you enter another:</translation>
    </message>
    <message>
      <source>DCT_MOT_STORED_VALUE_NOT_OFFERED</source>
      <translation>as read, not offered here</translation>
    </message>
    <message>
      <source>DCT_MOT_STORED_VALUE_REPLACED</source>
      <translation>Stored value: %1. %2</translation>
    </message>
    <message>
      <source>DCT_MOT_ACCESSORY_WRITE_SENDS</source>
      <translation>With the %1 on the %2 page the Write sends %3.</translation>
    </message>
    <message>
      <source>DCT_MOT_HIDDEN_ROW_ON_PAGE</source>
      <translation>%1 (%2 page, hidden)</translation>
    </message>
    <message>
      <source>DCT_MOT_HIDDEN_VALUE_WRITTEN_SHORT</source>
      <translation>%1 (%2 page, hidden) %3 to %4</translation>
    </message>
    <message>
      <source>DCT_MOT_STRAIGHT</source>
      <translation>Straight</translation>
    </message>
    <message>
      <source>DCT_MOT_STRATEGIES</source>
      <translation>Strategies</translation>
    </message>
    <message>
      <source>DCT_MOT_STRATEGY_PREVAILING</source>
      <translation>Strategy prevailing</translation>
    </message>
    <message>
      <source>DCT_MOT_SUBNET_MASK</source>
      <translation>Subnet mask</translation>
    </message>
    <message>
      <source>DCT_MOT_SUB_COUNTER</source>
      <translation>Sub counter</translation>
    </message>
    <message>
      <source>DCT_MOT_SUCCESSFULLY_SAVED</source>
      <translation>Successfully saved</translation>
    </message>
    <message>
      <source>DCT_MOT_SWEDISH</source>
      <translation>Swedish</translation>
    </message>
    <message>
      <source>DCT_MOT_SYSTEM_TYPE_EDITION_1</source>
      <translation>System type edition 1</translation>
    </message>
    <message>
      <source>DCT_MOT_SYSTEM_TYPE_EDITION_2</source>
      <translation>System type edition 2</translation>
    </message>
    <message>
      <source>DCT_MOT_SYSTEM_TYPE_EDITION_3</source>
      <translation>System type edition 3</translation>
    </message>
    <message>
      <source>DCT_MOT_SYSTEM_TYPE_EDITION_4</source>
      <translation>System type edition 4</translation>
    </message>
    <message>
      <source>DCT_MOT_SYSTEM_TYPE_EDITION_5</source>
      <translation>System type edition 5</translation>
    </message>
    <message>
      <source>DCT_MOT_SYSTEM_TYPE_EDITION_6</source>
      <translation>System type edition 6</translation>
    </message>
    <message>
      <source>DCT_MOT_SYSTEM_TYPE_OTHER_CONTROLLER</source>
      <translation>System type other controller</translation>
    </message>
    <message>
      <source>DCT_MOT_S_RECORD_FILE_INVALID_PERCENT1</source>
      <translation>Nothing was read: the file %1 is not a valid S-record file (it holds no record of the tool's configuration, or a record is incomplete or its checksum is wrong). Choose another file.</translation>
    </message>
    <message>
      <source>DCT_MOT_TCP_LISTENER_PORT</source>
      <translation>TCP listener port</translation>
    </message>
    <message>
      <source>DCT_MOT_TCP_PORT</source>
      <translation>TCP port</translation>
    </message>
    <message>
      <source>DCT_MOT_THE_CONNECTION_WAS_REFUSED_BY_THE_PEER</source>
      <translation>The connection was refused by the peer</translation>
    </message>
    <message>
      <source>DCT_MOT_THE_FOLLOWING_ERROR_OCCURED_COLON_PERCENT_1</source>
      <translation>The following error occurred: %1</translation>
    </message>
    <message>
      <source>DCT_MOT_THE_HOST_WAS_NOT_FOUND</source>
      <translation>The host was not found</translation>
    </message>
    <message>
      <source>DCT_MOT_THIRD_SPEED</source>
      <translation>Third speed</translation>
    </message>
    <message>
      <source>DCT_MOT_TIGHTENING_AND_RUNREVERSE</source>
      <translation>Tightening and run reverse</translation>
    </message>
    <message>
      <source>DCT_MOT_TIGHTENING_ONLY</source>
      <translation>Tightening only</translation>
    </message>
    <message>
      <source>DCT_MOT_TIGHTENING_TIMEOUT</source>
      <translation>The calibration's tightening was not done in time: start the calibration again and run the tightening when the tool asks for it.</translation>
    </message>
    <message>
      <source>DCT_MOT_TIME</source>
      <translation>Time</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL</source>
      <translation>Tool</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_ACCESSORY</source>
      <translation>Tool accessory</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_BARCODE_READER</source>
      <translation>Tool barcode reader</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_COMMENT</source>
      <translation>Tool comment</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_COMMUNICATION</source>
      <translation>Tool communication</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_COMMUNICATION_ERROR_LARGE</source>
      <translation>The tool did not answer on the dock</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_CONFIGURATION</source>
      <translation>Tool configuration</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_CONFIGURATION_READ_FROM_PERCENT1</source>
      <translation>The tool configuration was read from %1.</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_DID_NOT_ANSWER_RELIABLY</source>
      <translation>The tool did not answer reliably (it stayed busy or its answers were lost). Check that it sits well on the dock and try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_NO_TOOL_SELECTED_NOTHING_READ_PERCENT1</source>
      <translation>Nothing was read from %1: no tool is selected. Select a tool in the tool list, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_NO_TOOL_SELECTED_NOTHING_SAVED_PERCENT1</source>
      <translation>Nothing was saved in %1: no tool is selected. Select a tool in the tool list, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_ENTRY_NOT_LOADED_NOTHING_READ_PERCENT1</source>
      <translation>Nothing was read from %1: the selected tool's entry cannot be loaded from the database. Select the tool again, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_ENTRY_NOT_LOADED_NOTHING_SAVED_PERCENT1</source>
      <translation>Nothing was saved in %1: the selected tool's entry cannot be loaded from the database. Select the tool again, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_IDENTIFICATION</source>
      <translation>Tool identification</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_IDENTIFIER_ALREADY_IN_USE</source>
      <translation>Another tool of the tool list already has this identifier: choose another one.</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_IDENTIFIER_EMPTY</source>
      <translation>A tool needs an identifier: the identifier was left as it was.</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_INFORMATION</source>
      <translation>Tool information</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_IP_ADDRESS</source>
      <translation>Tool IP address</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_IP_ADDRESS_ASSIGNMENT</source>
      <translation>Tool IP address assignment</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_LOCK_DISCONNECTION</source>
      <translation>Tool lock disconnection</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_MAC_ADDRESS</source>
      <translation>Tool MAC address</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_MAINTENANCE</source>
      <translation>Tool maintenance</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_MAX_SPEED</source>
      <translation>Tool max speed</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_NOT_LOCK_DISCONNECTION</source>
      <translation>Tool not lock disconnection</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_POWER_SAVING_MODE</source>
      <translation>Tool power saving mode</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_READ_ERROR</source>
      <translation>The tool could not be read: check that it is connected, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_RW_BUSY</source>
      <translation>The tool is busy: wait a moment, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_RW_ERROR</source>
      <translation>The tool could not be read or written: check its connection, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_TO_PROGRAM_AGAIN</source>
      <translation>The tool's firmware was not programmed completely: program the tool again</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_TYPE</source>
      <translation>Tool type</translation>
    </message>
    <message>
      <source>DCT_MOT_TOOL_WRITE_ERROR</source>
      <translation>The tool could not be written: check that it is connected, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_TORQUE</source>
      <translation>Torque</translation>
    </message>
    <message>
      <source>DCT_MOT_TORQUE_AND_ANGLE</source>
      <translation>Torque and angle</translation>
    </message>
    <message>
      <source>DCT_MOT_TORQUE_CALIBRATION</source>
      <translation>Torque calibration</translation>
    </message>
    <message>
      <source>DCT_MOT_TORQUE_CHECK</source>
      <translation>Torque check</translation>
    </message>
    <message>
      <source>DCT_MOT_TORQUE_OR_ANGLE</source>
      <translation>Torque or angle</translation>
    </message>
    <message>
      <source>DCT_MOT_TORQUE_RATE</source>
      <translation>Torque rate</translation>
    </message>
    <message>
      <source>DCT_MOT_TOTAL_FASTENING_COUNTER</source>
      <translation>Total fastening counter</translation>
    </message>
    <message>
      <source>DCT_MOT_TRANSFER_DONE</source>
      <translation>Transfer done</translation>
    </message>
    <message>
      <source>DCT_MOT_TRANSFER_FAILED</source>
      <translation>The transfer failed: check that the tool sits on the dock and the dock is plugged in, then try again.</translation>
    </message>
    <message>
      <source>DCT_MOT_TRANSFER_FROM_TOOL</source>
      <translation>Reading the tool</translation>
    </message>
    <message>
      <source>DCT_MOT_TRANSFER_TO_TOOL</source>
      <translation>Writing the tool</translation>
    </message>
    <message>
      <source>DCT_MOT_TRANSFER_WAITING_FOR_TOOL_PERCENT1_S</source>
      <translation>Waiting for the tool to answer: %1 s since the transfer began</translation>
    </message>
    <message>
      <source>DCT_MOT_TRANSFER_WAITING_FOR_TOOL_PERCENT1_S_WAIT_ENDS_BY_PERCENT2_S</source>
      <translation>Waiting for the tool to answer: %1 s since the transfer began; this wait ends by about %2 s</translation>
    </message>
    <message>
      <source>DCT_MOT_TRIGGER_GUARD_ENABLED</source>
      <translation>Trigger guard enabled</translation>
    </message>
    <message>
      <source>DCT_MOT_TUBENUT_CROWFOOT_INVERTER_WARNING</source>
      <translation>The inverter is on: the accessory reverses the direction of rotation. Check the tightening and loosening directions before use.</translation>
    </message>
    <message>
      <source>DCT_MOT_TUBENUT_CROWFOOT_TRIGGER_GUARD_WARNING</source>
      <translation>The trigger guard is off: the tool can start without it. Keep hands clear of the crowfoot.</translation>
    </message>
    <message>
      <source>DCT_MOT_TURKISH</source>
      <translation>Turkish</translation>
    </message>
    <message>
      <source>DCT_MOT_TU_ID_SZ6</source>
      <translation>TU ID SZ6</translation>
    </message>
    <message>
      <source>DCT_MOT_UNDEFINED</source>
      <translation>Undefined</translation>
    </message>
    <message>
      <source>DCT_MOT_UNDEFINED_DOMAIN_OR_USERNAME</source>
      <translation>This security type needs the user name and the domain of the network account: fill in both.</translation>
    </message>
    <message>
      <source>DCT_MOT_UNDEFINED_ERROR</source>
      <translation>The tool reported an error this program does not know: try again, and if it stays, tell your service contact the error code, if one follows.</translation>
    </message>
    <message>
      <source>DCT_MOT_UNDO</source>
      <translation>Undo</translation>
    </message>
    <message>
      <source>DCT_MOT_UNDO_REFUSED_NO_DOCUMENT_OF_PERCENT1</source>
      <translation>Nothing was undone: what the entry %1 held before this step is not known (it could not be read from the tool database then). The entry stays as it is.</translation>
    </message>
    <message>
      <source>DCT_MOT_UNDO_REFUSED_PERCENT1_HELD_BY_ANOTHER_ENTRY</source>
      <translation>Nothing was undone: the entry %1 cannot come back as it was, because another entry has taken the name %1 since. Both stay as they are.</translation>
    </message>
    <message>
      <source>DCT_MOT_UNII2_EXTENDED_NOTSUPPORTED_BY_THE_HARDWARE</source>
      <translation>This Wi-Fi module does not support the extended U-NII-2 channels: channels 100 to 140 were left out of the channel list.</translation>
    </message>
    <message>
      <source>DCT_MOT_UNII3_NOTSUPPORTED_BY_THE_HARDWARE</source>
      <translation>This Wi-Fi module does not support the U-NII-3 band: channels 149 to 165 were left out of the channel list.</translation>
    </message>
    <message>
      <source>DCT_MOT_UNII_BAND_III_SHOULD_NOT_BE_SUPPORT</source>
      <translation>The Wi-Fi module refused the regulatory domain because it does not support the U-NII-3 band: choose a domain without it.</translation>
    </message>
    <message>
      <source>DCT_MOT_UNKNOWN</source>
      <translation>Unknown</translation>
    </message>
    <message>
      <source>DCT_MOT_UNKNOWN_MODE</source>
      <translation>Unknown calibration mode</translation>
    </message>
    <message>
      <source>DCT_MOT_UNKNOWN_RESULT</source>
      <translation>Unknown result</translation>
    </message>
    <message>
      <source>DCT_MOT_UNKNOWN_SYSTEM_TYPE</source>
      <translation>Unknown system type</translation>
    </message>
    <message>
      <source>DCT_MOT_UNPLUG_REPLUG_BATTERY</source>
      <translation>take the battery out, put it back, dock the tool and try again</translation>
    </message>
    <message>
      <source>DCT_MOT_UNSCREW_ANGLE_MAX</source>
      <translation>Unscrew angle max</translation>
    </message>
    <message>
      <source>DCT_MOT_UNSELECT_ALL</source>
      <translation>Unselect all</translation>
    </message>
    <message>
      <source>DCT_MOT_UPDATE</source>
      <translation>Update</translation>
    </message>
    <message>
      <source>DCT_MOT_UPDATE_CHECKSUM</source>
      <translation>Update checksum</translation>
    </message>
    <message>
      <source>DCT_MOT_USER_MANUAL</source>
      <translation>User manual</translation>
    </message>
    <message>
      <source>DCT_MOT_USER_NAME</source>
      <translation>User name</translation>
    </message>
    <message>
      <source>DCT_MOT_VALUE_CHANGED_TO_PERCENT_1</source>
      <translation>The value was out of range and was changed to %1</translation>
    </message>
    <message>
      <source>DCT_MOT_VALUE_TAKEN_AT_NEXT_STEP</source>
      <translation>%1 is off the field's step of %2: it is taken as %3, the next step.</translation>
    </message>
    <message>
      <source>DCT_MOT_VALUE_WRITTEN_SHORT</source>
      <translation>%1 (%2 page) %3 to %4</translation>
    </message>
    <message>
      <source>DCT_MOT_VERSION</source>
      <translation>Version</translation>
    </message>
    <message>
      <source>DCT_MOT_VIEW</source>
      <translation>View</translation>
    </message>
    <message>
      <source>DCT_MOT_WAITING_FOR_TOOL_TO_ANSWER_PERCENT1_S</source>
      <translation>Waiting for the tool to answer: %1 s</translation>
    </message>
    <message>
      <source>DCT_MOT_WAITING_FOR_TOOL_TO_ANSWER_PERCENT1_S_UP_TO_ABOUT_PERCENT2_S</source>
      <translation>Waiting for the tool to answer: %1 s (up to about %2 s)</translation>
    </message>
    <message>
      <source>DCT_MOT_WARNING</source>
      <translation>Warning</translation>
    </message>
    <message>
      <source>DCT_MOT_WARNING_EAP_CERTIFICATE</source>
      <translation>EAP/TLS needs the client certificate: choose its PKCS#12 (.p12) file and write it to the tool.</translation>
    </message>
    <message>
      <source>DCT_MOT_WARNING_ENABLED_RED_CHANNELS_ARE_NOT_ALLOWED_IN_COUNTRY</source>
      <translation>The channels in red are not allowed in the selected country: clear them, or the module will not use them.</translation>
    </message>
    <message>
      <source>DCT_MOT_WARNING_TYPE</source>
      <translation>The tool holds an encryption type that this page does not offer: choose one from the list.</translation>
    </message>
    <message>
      <source>DCT_MOT_WARNING_WIFI_MODULE_CAN_ADAPT_SELECTED_CHANNELS</source>
      <translation>Channels 12 to 14 and 149 to 165 are not allowed everywhere: the Wi-Fi module may leave them out where its regulatory domain forbids them.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI</source>
      <translation>Wi-Fi</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_BOARD</source>
      <translation>Wi-Fi board</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_BOARD_NOT_READ</source>
      <translation>not read yet</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_COMMAND_WITHOUT_ANSWER</source>
      <translation>No answer from the Wi-Fi module to:</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_WRITE_WOULD_ERASE</source>
      <translation>Nothing was sent and the tool keeps its settings: a Write would change these settings of the module, which were not changed on the page</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_WRITE_READ_FIRST</source>
      <translation>Nothing was sent: the page does not know what the module holds. Read the page first, then change what you want and Write</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_MODULE_SERVER</source>
      <translation>TCP server of the module</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_EXPORT_CANCELLED</source>
      <translation>Export cancelled: nothing was saved</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_MODULE_TCP_SERVER</source>
      <translation>TCP server of the module, port</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_FILE_LINE_AFTER_SWITCH_OFF</source>
      <translation>Nothing was sent and the tool keeps its settings: the file has a line after the module's switch-off, which the module would not take</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_MODULE_ALSO_HOLDS</source>
      <translation>The module also holds, and the page's jobs keep</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_EXPORT_KEY_FOR_THE_FILE</source>
      <translation>The file carries the security key, so that Load from file gives it back to the module. Type the page's key, or leave it empty for a file without the key:</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_EXPORT_KEY_AGAIN</source>
      <translation>Type the security key once more:</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_EXPORT_KEYS_DIFFER</source>
      <translation>The two keys typed differ. Type the key again.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_EXPORT_KEY_IS_NOT_THE_PAGES</source>
      <translation>The key typed is not the page's security key. Type the key again.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_FILE_WOULD_ERASE</source>
      <translation>Nothing was sent and the tool keeps its settings: its lines would change these settings of the module, which it does not set</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_WRITE_LINE_THE_MODULE_REFUSES</source>
      <translation>Nothing was sent and the tool keeps its settings: the module would refuse what the Write sends for this setting (mend it on the page, or read the tool again)</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_FILE_LINES_FIRMWARE_%1_LACKS</source>
      <translation>Nothing was sent and the tool keeps its settings: the module's firmware %1 does not take these lines of the file, which a Write leaves out for it (remove them from the file and load it again)</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_FILE_LINE_THE_MODULE_REFUSES</source>
      <translation>Nothing was sent and the tool keeps its settings: the module would refuse this line of the file (mend it and load the file again)</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_FILE_MAY_ERASE_%1</source>
      <translation>This file does not carry these settings, which the module holds or may hold (no Read gives a key back): %1. Loading the file erases them. Load anyway?</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_FILE_LEAVES_STATION_OFF</source>
      <translation>Nothing was sent and the tool keeps its settings: the file switches the Wi-Fi station off and not on again (AT+UWSCA=0,3), so the tool would leave its network; add that line after the file's settings and load the file again</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_OTHER_TYPES_SECURITY_KEYS</source>
      <translation>the security keys of the other security types</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_NO_RADIO_BAND_WRITE_OFF</source>
      <translation>No radio band is chosen: Write is off until the channels of a band are chosen</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_SECURITY_KEY_GONE</source>
      <translation>The tool holds no security key for this type: enter one before a Write.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_FILE_LOAD_CANCELLED</source>
      <translation>Load from file cancelled: nothing was sent and the tool keeps its settings</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_FILE_NUMBER_NOT_PLAIN</source>
      <translation>Nothing was sent and the tool keeps its settings: a number in this line of the file is not written as the module writes it, without a sign or leading zeros (write it so and load the file again)</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_CLIENT_CERTIFICATE_NAME</source>
      <translation>Client certificate</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_EXPORTED_PAGE_A_WRITE_REFUSES_%1</source>
      <translation>The file is saved, but a Write of the page and Load from file of this file refuse these settings: %1; mend them on the page and export again.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_EXPORTED_FILE_A_LOAD_REFUSES_%1</source>
      <translation>The file is saved, but Load from file refuses these settings of it: %1; mend them on the page and export again.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_EXPORTED_FILE_WOULD_ERASE_%1</source>
      <translation>The file is saved, but Load from file will not send it, as it would erase these settings the module holds: %1; type them on the page and export again.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_EXPORTED_FILE_NOT_LOADED_%1</source>
      <translation>The file is saved, but Load from file will not send it as it stands (%1).</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_EXPORTED_FILE_MAY_ERASE_%1</source>
      <translation>The file is saved; the module may hold %1, which the file does not carry, so Load from file will ask before it sends the file and erases them.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_FILE_NOT_SENT</source>
      <translation>The file was not sent: it holds no Wi-Fi settings this page can check</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_FILE_SETTINGS_A_WRITE_REFUSES</source>
      <translation>Nothing was sent and the tool keeps its settings: a Write refuses these settings of the file</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_MODULE_DID_NOT_ANSWER</source>
      <translation>The tool's Wi-Fi module stopped answering and the transfer stopped: take the battery out, put it back, dock the tool and try again</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_MODULE_OF_ANOTHER_KIND</source>
      <translation>the tool carries a %1 Wi-Fi module, and this page sets up %2 modules only</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_PAGE_HOLDS_NOTHING_READ</source>
      <translation>The page holds nothing read from the tool: Write is off until a Read succeeds</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_READ_TOOL_FIRST</source>
      <translation>Read the tool first with Read on the strip: this page opens once the tool and its Wi-Fi module are read.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_SECURITY_KEY_NOT_OVERWRITTEN</source>
      <translation>The tool keeps its security key while this field is empty: enter a new key only to replace it.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_SETTINGS_INCOMPATIBLE_WITH_MODULE_%1</source>
      <translation>This file holds settings that the %1 module cannot take: the file was not used. Choose a parameter file made for this tool's Wi-Fi module.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_BLOCK_ACKNOWLEDGEMENT</source>
      <translation>block acknowledgement</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_CERTIFICATE</source>
      <translation>certificate</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_CHECKING_THE_CERTIFICATE</source>
      <translation>checking the certificate</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_CLOSING_THE_SERVER_CONNECTION</source>
      <translation>closing the server connection</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_COMMAND</source>
      <translation>command</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_COMMAND_MODE</source>
      <translation>command mode</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_COMMUNICATION_PORT</source>
      <translation>communication port</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_DATA_RATE</source>
      <translation>data rate</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_DOMAIN_NAME</source>
      <translation>domain name</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_ENCRYPTION_TYPE</source>
      <translation>encryption type</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_GATEWAY</source>
      <translation>gateway</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_HOST_NAME</source>
      <translation>host name</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_IMPORTING_THE_CERTIFICATE</source>
      <translation>importing the certificate</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_IP_ADDRESS</source>
      <translation>IP address</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_IP_ADDRESS_ASSIGNMENT</source>
      <translation>IP address assignment</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_LIST_OF_CERTIFICATES</source>
      <translation>list of certificates</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_LOADING_THE_WI_FI_SETTINGS</source>
      <translation>loading the Wi-Fi settings</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_MAC_ADDRESS</source>
      <translation>MAC address</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_MANUFACTURER</source>
      <translation>manufacturer</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_MODEL</source>
      <translation>model</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_MODULE_SETTINGS</source>
      <translation>module settings</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_NETWORK</source>
      <translation>network</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_NETWORK_NAME_SSID</source>
      <translation>network name (SSID)</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_PERFORMANCE_SETTINGS</source>
      <translation>performance settings</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_QUALITY_OF_SERVICE</source>
      <translation>quality of service</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_RADIO_BAND</source>
      <translation>radio band</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_REGULATORY_DOMAIN</source>
      <translation>regulatory domain</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_REMOVING_THE_CERTIFICATE</source>
      <translation>removing the certificate</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_RESETTING_THE_WI_FI_SETTINGS</source>
      <translation>resetting the Wi-Fi settings</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_RESTARTING_THE_MODULE</source>
      <translation>restarting the module</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_ROAMING_THRESHOLD</source>
      <translation>roaming threshold</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SAVING_THE_SETTINGS</source>
      <translation>saving the settings</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SAVING_THE_WI_FI_SETTINGS</source>
      <translation>saving the Wi-Fi settings</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SECURITY_KEY</source>
      <translation>security key</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SECURITY_SETTINGS</source>
      <translation>security settings</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SECURITY_TYPE</source>
      <translation>security type</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SELECTING_THE_CERTIFICATE</source>
      <translation>selecting the certificate</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SERVER_ADDRESS</source>
      <translation>server address</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SOCKET_TIME_OUT</source>
      <translation>socket time-out</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SOFTWARE_VERSION</source>
      <translation>software version</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_STORING_THE_SETTINGS_PROFILE</source>
      <translation>storing the settings profile</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SUBNET_MASK</source>
      <translation>subnet mask</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SWITCHING_PARAMETER_15_OFF</source>
      <translation>switching parameter 15 off</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SWITCHING_PARAMETER_15_ON</source>
      <translation>switching parameter 15 on</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SWITCHING_THE_COMMUNICATION_PORT_OFF</source>
      <translation>switching the communication port off</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SWITCHING_THE_SERVER_CONNECTION_OFF</source>
      <translation>switching the server connection off</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SWITCHING_THE_WI_FI_STATION_OFF</source>
      <translation>switching the Wi-Fi station off</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_SWITCHING_THE_WI_FI_STATION_ON</source>
      <translation>switching the Wi-Fi station on</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_TCP_LINK</source>
      <translation>TCP link</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_USER_NAME</source>
      <translation>user name</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_WI_FI_STATION_ON_AT_START_UP</source>
      <translation>Wi-Fi station on at start-up</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_STEP_WORLDWIDE_MODE</source>
      <translation>worldwide mode</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_TRANSFER_NOT_AVAILABLE</source>
      <translation>The Wi-Fi transfer is not available in this version.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIFI_UNESCAPED_QUOTE_%1</source>
      <translation>%1: a double quote in the text is not written as \22, so the Wi-Fi module would read it wrongly. Nothing was sent.</translation>
    </message>
    <message>
      <source>DCT_MOT_WIRELESS_COMMUNICATION</source>
      <translation>Wireless communication</translation>
    </message>
    <message>
      <source>DCT_MOT_WIRELESS_PARAMETERS</source>
      <translation>Wireless parameters</translation>
    </message>
    <message>
      <source>DCT_MOT_WORKING_MODE</source>
      <translation>Working mode</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE</source>
      <translation>Write</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_CERTIFICATE</source>
      <translation>Write certificate</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_DATE</source>
      <translation>Write date</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_NOT_STARTED_DATA_FOLDER_NOT_WRITABLE</source>
      <translation>The Write was not started: the program cannot note it in its data folder %1, so a Write cut off on the way could not be recognised later. Make that folder writable or free some disk space, then write again.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_NOT_STARTED_ENTRY_PERCENT1_NOT_LOADED</source>
      <translation>The Write was not started: the entry %1 cannot be loaded from the tool database (it is no longer there, or what it holds cannot be read). Select the tool in the list again, then write again.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_CHANGE_NOT_SAVED</source>
      <translation>Write is off: the values shown are not saved in the tool database, and a Write would send the stored ones. Once the database takes changes again, enter a value again to save what is shown, or select the entry again to show what is stored.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_ACCESSORY_FIXED_VALUE</source>
      <translation>Write is off: %1 on the %2 page is %3, and a tool with the %4 on the %5 page takes only %6. Enter %6, or choose another accessory.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_ACCESSORY_FIXED_VALUE_BEFORE_READ</source>
      <translation>Write is off: %1 on the %2 page is %3, and a tool with the %4 of its accessory takes only %6. Enter %6; the accessory is chosen on the %5 page, which shows once the tool is read.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_TURN_COUNT_OUT_OF_RANGE</source>
      <translation>Write is off: %1 on the %2 page is %3, outside the range of %4 to %5 turns that a tool with three speeds takes. Enter a count in that range, or choose another number of speeds.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_GEARED_MAXIMUM_SPEED_OUT_OF_RANGE</source>
      <translation>Write is off: with the gear ratio %1 on the %2 page, the tool's maximum speed is %3 rpm, outside its speed range of %4 to %5 rpm. Enter another gear ratio.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_GEARED_MAXIMUM_SPEED_OUT_OF_RANGE_BEFORE_READ</source>
      <translation>Write is off: with the gear ratio %1 of its accessory, the tool's maximum speed is %3 rpm, outside its speed range of %4 to %5 rpm. Read the tool: the %2 page then shows, where another gear ratio is entered.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_GEARED_SPEED_OUT_OF_RANGE</source>
      <translation>Write is off: %1 on the %2 page is %3 rpm, outside the speed range of %4 to %5 rpm that the tool gives with the gear ratio %6 on the %7 page. Enter a speed in that range, or another gear ratio.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_GEARED_SPEED_OUT_OF_RANGE_BEFORE_READ</source>
      <translation>Write is off: %1 on the %2 page is %3 rpm, outside the speed range of %4 to %5 rpm that the tool gives with the gear ratio %6 of its accessory. Enter a speed in that range; the gear ratio is on the %7 page, which shows once the tool is read.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_SHOWN_WITHOUT_OPEN_CROWFOOT</source>
      <translation>The Tool page shows it while the open crowfoot is not chosen.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_SHOWN_WITH_TWO_SPEEDS</source>
      <translation>The PSet page shows it with two speeds.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_SPEED_OUT_OF_RANGE</source>
      <translation>Write is off: %1 on the %2 page is %3 rpm, outside the tool's speed range of %4 to %5 rpm. Enter a speed in that range.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_OFF_TYPE_MAXIMUM_SPEED_OUT_OF_RANGE</source>
      <translation>Write is off: the maximum speed of the tool type %1 on the %2 page is %3 rpm, outside the speed range of %4 to %5 rpm. Choose another tool type.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_PARAMETERS_TO_TOOL</source>
      <translation>Write parameters to tool</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_SENDS_OTHER_VALUES</source>
      <translation>The Write sends values otherwise than stored: %1.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_SENDS_OTHER_VALUES_HEADING</source>
      <translation>The Write sends these values otherwise than stored:</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_SENDS_OTHER_VALUES_SEE_PAGE</source>
      <translation>The Write sends other values than stored for: %1; see the %2 page.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_SERIAL_NUMBER</source>
      <translation>Write serial number</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_STOPPED_AFTER_CONFIGURATION_BLOCK</source>
      <translation>The Write stopped after the configuration block: the tool now holds the new configuration block and its old application zone (comment and maintenance settings). Write the tool again.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_STOPPED_IN_APPLICATION_ZONE</source>
      <translation>The Write stopped at the application zone (comment and maintenance settings): the tool took the new configuration block and extended configuration, but did not confirm the zone, which may still be the old one or may be only partly written. Write the tool again.</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITE_TO_TOOL</source>
      <translation>Write to tool</translation>
    </message>
    <message>
      <source>DCT_MOT_WRITING_FILE</source>
      <translation>Writing file</translation>
    </message>
    <message>
      <source>DCT_MOT_XML_TAG</source>
      <translation>XML tag</translation>
    </message>
    <message>
      <source>DCT_MOT_YIELD_POINT</source>
      <translation>Yield point</translation>
    </message>
    <message>
      <source>DCT_MOT_ZERO_TORQUE_ANGLE</source>
      <translation>Zero torque angle</translation>
    </message>
    <message>
      <source>O-VIK Config</source>
      <translation>O-Vik Config</translation>
    </message>
  </context>
</TS>

	SCREEN pic, 0, 0, 2, 2
	DEFINE CHAR 0, 1, pic
	SOUND 0, 100, 15
	PLAY NONE
pic:
	DATA BYTE 1, 2, 3, 4, 5, 6, 7, 8

	X = 1
	WAIT

	#score = 100
	PRINT AT 32, #score
